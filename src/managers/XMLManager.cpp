#include "managers/XMLManager.h"

#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Http.h"

namespace vorlax {

void XMLManager::load() {
    if (isRemote()) {
        sendHttp({.url = _url}, this, [this](const HttpResponse& response) {
            response.ok() ? parse(response.body) : fail(Event::ERROR, describe(response.error));
        });
    } else {
        loadFile(_url, this, [this](const Outcome<std::string>& file) {
            file.value ? parse(*file.value) : fail(Event::ERROR, file.error);
        });
    }
}

void XMLManager::onFailure(Owner owner, const std::function<void()>& handler) {
    addEventListener(Event::ERROR, owner, handler);
    addEventListener(FAIL, owner, handler);
}

std::string XMLManager::describe(std::string_view problem) const {
    const std::string file = isRemote() ? _url.substr(0, _url.find('?')) : applicationPath(_url);
    return concat("Cannot read ", file, ": ", problem);
}

bool XMLManager::isRemote() const {
    return _url.starts_with("http://") || _url.starts_with("https://");
}

void XMLManager::parse(const std::string& text) {
    // Read as a document, text beside the root would be skipped, and prose with a tag in it pass for XML.
    const pugi::xml_parse_result result =
        _document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) return fail(FAIL, describe(concat(result.description(), " at byte ", result.offset)));
    if (!xml() || _document.first_child() != _document.last_child())
        return fail(FAIL, describe("Not an XML document"));
    dispatchEventWith(Event::COMPLETE);
}

void XMLManager::fail(std::string_view event, std::string failure) {
    _document.reset();
    _failure = std::move(failure);
    dispatchEventWith(event);
}

}  // namespace vorlax
