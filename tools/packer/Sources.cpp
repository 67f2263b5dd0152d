/*
 * Turns an SVG source into standalone documents, one for each variant in its metadata.
 * Sources::resolve reads the variants from the raw text and hands each to a new Inliner, which
 * fills in placeholders, copies the root and walks its attributes for references. What lies in
 * another file is copied into one shared defs element, and each copy is walked in turn. Failures
 * in the sources surface as PackError, and the Inliners all add to the set of files read that
 * Sources owns.
 */
#include "tools/packer/Sources.h"

#include "tools/packer/PackError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string_view>

namespace packer {
namespace {

using Variant = std::map<std::string, std::string>;

/// Attributes of an <svg> root that describe the document rather than the style of its contents.
constexpr std::array<std::string_view, 7> kDocumentAttributes = {
    "id", "width", "height", "viewBox", "version", "preserveAspectRatio", "transform"};

pugi::xml_document parse(const Path& file, const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const std::string before = text.substr(0, static_cast<size_t>(result.offset));
        const auto line = std::ranges::count(before, '\n') + 1;
        throw PackError(file, "line " + std::to_string(line) + ": " + result.description());
    }
    if (!document.child("svg")) throw PackError(file, "is not an SVG document");
    return document;
}

std::vector<Variant> variantsOf(const pugi::xml_document& document) {
    std::vector<Variant> variants;
    for (const pugi::xml_node node : document.child("svg").child("metadata").children("variant")) {
        Variant& variant = variants.emplace_back();
        for (const pugi::xml_attribute value : node.attributes()) variant[value.name()] = value.value();
    }
    return variants;
}

// Names are replaced in map order, so a value may hold the placeholder of a later name: with
// a="{{b}}" and b="1", {{a}} becomes 1. The search resumes after the inserted value, so one that
// holds its own placeholder cannot loop for ever.
std::string substitute(std::string text, const Variant& variant) {
    for (const auto& [name, value] : variant) {
        const std::string placeholder = "{{" + name + "}}";
        for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size()) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

bool isStyle(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return !name.starts_with("xml") && std::ranges::count(kDocumentAttributes, name) == 0;
}

bool inherits(pugi::xml_node node, const char* attribute) {
    return !node.empty() && (!node.attribute(attribute).empty() || inherits(node.parent(), attribute));
}

// Searches descendants only, so the caller must compare the root's own id. An empty id would match
// elements that have none.
pugi::xml_node elementWithId(pugi::xml_node root, const std::string& id) {
    return root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

void removeIds(pugi::xml_node node) {
    node.remove_attribute("id");
    for (const pugi::xml_node child : node.children()) removeIds(child);
}

/// Makes one variant of one source self-contained. Each borrowed element is copied once into a <defs> of the
/// document, under an id of its own, and its references are followed in turn.
class Inliner {
public:
    Inliner(const Path& file, const Variant& variant, std::set<Path>& filesRead)
        : _file(file), _variant(variant), _filesRead(filesRead) {}

    // Call this once per object: _ids would outlive the defs it describes, and a second run would
    // refer to copies it lacks.
    std::string run() {
        pugi::xml_document document;
        // The walk rewrites attributes, so it needs a copy; a file that refers back to this one
        // still borrows from the unchanged original.
        pugi::xml_node root = document.append_copy(load(_file));
        root.remove_child("metadata");
        // Borrowed copies stay outside the root until the walk is over, or they would be walked
        // again as the source's own content.
        pugi::xml_document borrowed;
        _defs = borrowed.append_child("defs");
        followReferences(root, _file, false);
        if (!_defs.first_child().empty()) root.append_copy(_defs);

        std::ostringstream out;
        document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        const std::string svg = out.str();
        if (const size_t at = svg.find("{{"); at != std::string::npos) {
            throw PackError(_file,
                            "no variant gives a value for " + svg.substr(at, svg.find('}', at) + 2 - at));
        }
        return svg;
    }

private:
    /// A borrowed file takes the borrower's values, and its own first variant's for the rest.
    pugi::xml_node load(const Path& file) {
        if (!_documents.contains(file)) {
            _filesRead.insert(file);
            // The borrower's values go in first and so win: given its colour red and a first
            // variant with colour blue and size 2, the file gets red and 2. The source itself
            // loads here too, so a later variant takes what it lacks from the first.
            const std::string text = substitute(readFile(file), _variant);
            const std::vector<Variant> own = variantsOf(parse(file, text));
            _documents[file] = parse(file, own.empty() ? text : substitute(text, own.front()));
        }
        return _documents[file].child("svg");
    }

    void followReferences(pugi::xml_node node, const Path& file, bool isBorrowed) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string name = attribute.name();
            std::string value = attribute.value();
            if (name == "href" || name == "xlink:href") {
                if (value.starts_with("data:")) continue;
                // The plain name needs no namespace prefix, whose declaration a borrowed element
                // may have left behind on its root.
                attribute.set_name("href");
                attribute.set_value(localise(value, node, file, isBorrowed).c_str());
                continue;
            }
            constexpr std::string_view kUrl = "url(";
            for (size_t at = 0; (at = value.find(kUrl, at)) != std::string::npos;) {
                at += kUrl.size();
                const size_t length = value.find(')', at) - at;
                value.replace(at, length, localise(value.substr(at, length), {}, file, isBorrowed));
                attribute.set_value(value.c_str());
            }
        }
        for (const pugi::xml_node child : node.children()) followReferences(child, file, isBorrowed);
    }

    /// The reference as it must read in the finished document.
    std::string localise(std::string reference, pugi::xml_node user, const Path& file, bool isBorrowed) {
        std::erase_if(reference, [](char c) { return c == '\'' || c == '"'; });
        const size_t hash = reference.find('#');
        const std::string path = reference.substr(0, hash);
        const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
        // Normal form gives a file one cache key however it is spelled: from /icons/a.svg,
        // ../parts/b.svg leads to /parts/b.svg.
        const Path target = path.empty() ? file : (file.parent_path() / path).lexically_normal();
        if (!std::filesystem::is_regular_file(target))
            throw PackError(file, "refers to the missing file " + path);

        const pugi::xml_node root = load(target);
        const bool isWhole = id.empty() || id == root.attribute("id").value();
        const pugi::xml_node element = isWhole ? root : elementWithId(root, id);
        if (!element) throw PackError(file, "refers to the missing element " + reference);
        // The source's own references stay as they are once their element is found. Borrowed
        // copies have lost their ids, so even a reference within their file must be borrowed.
        if (path.empty() && !isBorrowed) return reference;

        // An element away from home would lose the line joins and fonts that its own root sets for it.
        if (!path.empty() && !isWhole && std::string_view(user.name()) == "use") {
            // The styles go on the user because the copy in defs is shared. A value already set on
            // the user or an ancestor wins.
            for (const pugi::xml_attribute style : root.attributes()) {
                if (isStyle(style) && !inherits(user, style.name())) user.append_copy(style);
            }
        }
        return "#" + borrow(element, target);
    }

    std::string borrow(pugi::xml_node element, const Path& file) {
        // The id is registered before references are followed, so an element that leads back to
        // itself finds it and the recursion ends. Numbers come from the map's size before
        // insertion, starting at borrowed-0.
        const auto [known, isNew] = _ids.try_emplace(element, "borrowed-" + std::to_string(_ids.size()));
        if (!isNew) return known->second;

        pugi::xml_node copy = _defs.append_copy(element);
        removeIds(copy);
        // A whole file becomes a plain group: its fill stays, while viewBox, size and namespace
        // declarations go. The new id must come after this step, which strips ids.
        if (element == load(file)) {
            copy.set_name("g");
            copy.remove_child("metadata");
            for (const pugi::xml_attribute attribute : element.attributes()) {
                if (!isStyle(attribute)) copy.remove_attribute(attribute.name());
            }
        }
        copy.prepend_attribute("id") = known->second.c_str();
        followReferences(copy, file, true);
        return known->second;
    }

    const Path& _file;
    const Variant& _variant;
    std::set<Path>& _filesRead;
    // Node handles point into these documents and serve as keys in _ids, so a loaded entry must
    // stay for the object's life.
    std::map<Path, pugi::xml_document> _documents;
    std::map<pugi::xml_node, std::string> _ids;
    pugi::xml_node _defs;
};

}  // namespace

std::vector<Drawing> Sources::resolve(const Path& file) {
    const Path source = std::filesystem::absolute(file).lexically_normal();
    std::vector<Variant> variants = variantsOf(parse(source, readFile(source)));
    if (variants.empty()) variants.push_back({{"frame", source.stem().string()}});

    std::vector<Drawing> drawings;
    // Each variant needs a fresh Inliner, since loaded documents already hold the values of one
    // variant.
    for (const Variant& variant : variants) {
        if (!variant.contains("frame")) throw PackError(source, "has a variant that names no frame");
        drawings.push_back({source, variant.at("frame"), Inliner(source, variant, _filesRead).run()});
    }
    return drawings;
}

std::vector<Drawing> Sources::resolveFolder(const Path& folder) {
    std::vector<Drawing> drawings;
    for (const Path& file : svgFilesIn(folder)) {
        for (Drawing& drawing : resolve(file)) drawings.push_back(std::move(drawing));
    }
    if (drawings.empty()) throw PackError(folder, "holds no SVG sources");
    return drawings;
}

}  // namespace packer
