/*
 * Turns the configuration into the list of delegates that a client will call. The master switch is
 * read first, and while it is off the list is empty whatever the other switches say. After that
 * each delegate has its own switch, and those that are on are appended in a fixed order, which is
 * also the order in which they are called. The list holds no null pointers.
 */
#include "kestrix/factory/DefaultDelegateFactory.h"

#include <cmath>

#include "kestrix/KestrixConfigKeys.h"
#include "kestrix/Utils.h"
#include "kestrix/delegate/comscore/ComScoreDelegate.h"
#include "kestrix/delegate/spring/SpringDelegate.h"
#include "kestrix/delegate/viska/ViskaDelegate.h"
#include "platform/core/Numbers.h"

namespace vorlax::kestrix {

Delegates DefaultDelegateFactory::getDelegates(const std::string& appName, ApplicationType appType,
                                               const std::string& startCounterName, Context& context,
                                               const Config& config) {
    // A switch is on only when the lookup gives exactly "true"; no value, "1" or "TRUE" leaves it
    // off.
    const auto isOn = [&config](const char* key) { return Utils::find(config, key) == "true"; };
    Delegates delegates;
    if (!isOn(KestrixConfigKeys::KESTRIX_ENABLED)) return delegates;

    if (isOn(KestrixConfigKeys::CS_ENABLED)) {
        // Null means that the tags have an unsupported version; it is dropped here so that the
        // client never has to test an entry.
        if (auto delegate = getComScoreDelegate(appName, appType, startCounterName, context, config))
            delegates.emplace_back("csd", std::move(delegate));
    }
    if (isOn(KestrixConfigKeys::VISKA_ENABLED))
        delegates.emplace_back("viska", std::make_unique<ViskaDelegate>(appName, context, config));
    if (isOn(KestrixConfigKeys::SPRING_ENABLED)) {
        delegates.emplace_back(
            "spring", std::make_unique<SpringDelegate>(appName, context, config, isDebugEnabled(config)));
    }
    return delegates;
}

bool DefaultDelegateFactory::isDebugEnabled(const Config& config) {
    const OptionalText debug = Utils::find(config, KestrixConfigKeys::KESTRIX_DEBUG);
    // Both tests have to pass: "2x" fails the first, because the whole text is not a number, and
    // "-1" fails the second.
    return debug && !std::isnan(platform::toNumber(*debug)) && Utils::startsWithPositiveInteger(*debug);
}

std::unique_ptr<StreamingTag> DefaultDelegateFactory::makeStreamingTag() const {
    return std::make_unique<StreamingTag>();
}

std::unique_ptr<Kestrix> DefaultDelegateFactory::getComScoreDelegate(const std::string& appName,
                                                                     ApplicationType appType,
                                                                     const std::string& startCounterName,
                                                                     Context& context,
                                                                     const Config& config) const {
    try {
        return std::make_unique<ComScoreDelegate>(appName, appType, startCounterName, context,
                                                  makeStreamingTag(), CSAppTag(), config);
    } catch (const UnsupportedComscoreVersion&) {
        // In debug mode the same exception goes on to the caller. Otherwise null lets the
        // remaining delegates be built. Exceptions of other types pass through in either mode.
        if (isDebugEnabled(config)) throw;
        return nullptr;
    }
}

}  // namespace vorlax::kestrix
