#pragma once

#include <pugixml.hpp>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace vorlax {

using namespace platform;

/// Fetches one XML document. Each load ends, between frames, in exactly one event: "complete", "error" when
/// nothing could be read, or "fail" when what was read is not XML.
class XMLManager : public EventDispatcher {
public:
    static constexpr std::string_view FAIL = "fail";

    /// An http or https URL, a full path, or the path of a packaged file.
    explicit XMLManager(std::string url) : _url(std::move(url)) {}

    void load();
    /// Listens for "error" and "fail" alike.
    void onFailure(Owner owner, const std::function<void()>& handler);

    /// The root element, which lives as long as this object; the null node until "complete".
    pugi::xml_node xml() const { return _document.document_element(); }
    /// After "error" or "fail": a line that names the file and the reason.
    const std::string& failure() const { return _failure; }
    /// The line for something wrong with the file. It leaves out a URL's query, which may hold a key.
    std::string describe(std::string_view problem) const;

private:
    bool isRemote() const;
    void parse(const std::string& text);
    void fail(std::string_view event, std::string failure);

    std::string _url;
    pugi::xml_document _document;
    std::string _failure;
};

}  // namespace vorlax
