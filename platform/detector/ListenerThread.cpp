/*
 * Passes sound to a worker thread and fixes back, through two buffers under one mutex. The worker
 * cuts a piece off the front of the sound, analyses it unlocked and then stores the fix it may
 * have found. A fix therefore turns up in a later exchange than the sound that led to it.
 */
#include "platform/detector/ListenerThread.h"

#include <algorithm>
#include <utility>

#include "platform/detector/signal/Listener.h"

namespace mark {
namespace {

/// A backlog is worked off in pieces, so that stopping never has to wait for all of it.
constexpr std::ptrdiff_t kLargestPiece = 8192;

}  // namespace

ListenerThread::ListenerThread(Keys keys, int sampleRate)
    : _thread([=, this](const std::stop_token& stop) { run(stop, keys, sampleRate); }) {}

std::vector<Fix> ListenerThread::exchange(std::span<const float> samples) {
    const std::lock_guard lock(_mutex);
    _sound.insert(_sound.end(), samples.begin(), samples.end());
    _soundArrived.notify_one();
    return std::exchange(_fixes, {});
}

void ListenerThread::run(const std::stop_token& stop, Keys keys, int sampleRate) {
    // Built before the lock is taken, so that an exchange never waits for it.
    Listener listener(keys, sampleRate);
    std::unique_lock lock(_mutex);
    // The wait answers whether there is sound, even after a stop request, so the second test is
    // what ends the loop while a backlog remains.
    while (_soundArrived.wait(lock, stop, [this] { return !_sound.empty(); }) && !stop.stop_requested()) {
        const auto end = _sound.begin() + std::min(std::ssize(_sound), kLargestPiece);
        const std::vector<float> piece(_sound.begin(), end);
        _sound.erase(_sound.begin(), end);

        lock.unlock();
        const auto fix = listener.hear(piece);
        lock.lock();
        if (fix) _fixes.push_back(*fix);
    }
}

}  // namespace mark
