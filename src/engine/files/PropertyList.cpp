#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/files/Files.h"

namespace engine::files {
namespace {

/// Far beyond any real file, and far below what would overflow the stack.
constexpr int kDeepestNesting = 100;

Value parseValue(pugi::xml_node node, int depth);

std::string textOf(pugi::xml_node node) {
    std::string text;
    for (const pugi::xml_node piece : node.children()) text += piece.value();
    if (!utf8::isValid(text)) throw std::runtime_error("a text is not UTF-8");
    return text;
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node node) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

ValueList parseList(pugi::xml_node node, int depth) {
    ValueList list;
    for (const pugi::xml_node element : elementsOf(node)) list.push_back(parseValue(element, depth + 1));
    return list;
}

ValueMap parseMap(pugi::xml_node node, int depth) {
    ValueMap map;
    std::string key;
    for (const pugi::xml_node element : elementsOf(node)) {
        if (element.name() == std::string_view("key")) {
            key = textOf(element);
        } else {
            map[key] = parseValue(element, depth + 1);
        }
    }
    return map;
}

Value parseValue(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting) throw std::runtime_error("it is nested too deeply");
    const std::string_view type = node.name();
    if (type == "dict") return parseMap(node, depth);
    if (type == "array") return parseList(node, depth);
    if (type == "true" || type == "false") return type == "true";

    Value text = textOf(node);
    if (type == "real") return text.asDouble();
    if (type != "integer") return text;
    // A long id or a time stamp must keep its digits.
    return text.asInt() == text.asDouble() ? Value(text.asInt()) : text;
}

ValueMap parseDocument(const std::string& xml) {
    pugi::xml_document document;
    // Without the second flag a text of one blank would vanish.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) throw std::runtime_error("it has no root dictionary");
    return parseMap(root, 0);
}

/// A stray byte would make the whole file unreadable.
std::string validText(const std::string& text) { return utf8::encode(utf8::decode(text)); }

void append(pugi::xml_node parent, const Value& value) {
    if (value.isMap()) {
        pugi::xml_node dictionary = parent.append_child("dict");
        for (const auto& [key, element] : value.asMap()) {
            dictionary.append_child("key").text() = validText(key).c_str();
            append(dictionary, element);
        }
    } else if (value.isList()) {
        const pugi::xml_node array = parent.append_child("array");
        for (const Value& element : value.asList()) append(array, element);
    } else if (value.isBool()) {
        parent.append_child(value.asString().c_str());
    } else {
        parent.append_child(value.isInt()    ? "integer"
                            : value.isReal() ? "real"
                                             : "string")
            .text() = validText(value.asString()).c_str();
    }
}

}  // namespace

ValueMap readPropertyList(const std::string& name) {
    const std::optional<std::string> xml = read(name);
    if (!xml) {
        logDebug("there is no property list {}", name);
        return {};
    }
    try {
        return parseDocument(*xml);
    } catch (const std::runtime_error& fault) {
        logError("cannot read the property list {}: {}", name, fault.what());
        return {};
    }
}

bool writePropertyList(const std::string& path, const ValueMap& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    append(list, root);

    std::ostringstream saved;
    document.save(saved);
    // Every XML reader would turn a bare carriage return into a line feed.
    std::string xml;
    for (const char byte : saved.view()) xml += byte == '\r' ? std::string_view("&#13;") : std::string_view(&byte, 1);
    return write(path, xml);
}

}  // namespace engine::files
