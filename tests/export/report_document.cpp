/*
 * Parses the report page with libxml2 and turns XPath matches into plain string maps, so tests can
 * compare attributes and text without touching libxml2 types. The object owns the parsed tree
 * until its destructor frees it, and text is built on elements. svgElement works on the raw page
 * string instead.
 */
#include "export/report_document.hpp"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

ReportDocument::ReportDocument(const std::string& text) {
  // No network, no entities from outside: the page must stand on its own.
  document_ = xmlReadMemory(text.data(), static_cast<int>(text.size()), "report.html", "UTF-8",
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  EXPECT_NE(document_, nullptr) << "the report is no well-formed XML";
}

ReportDocument::~ReportDocument() {
  if (document_) xmlFreeDoc(document_);
}

std::vector<std::map<std::string, std::string>> ReportDocument::elements(
    const std::string& xpath) const {
  std::vector<std::map<std::string, std::string>> found;
  // A failed parse only records a test failure and the test goes on, so queries on a missing tree
  // give an empty list.
  if (!document_) return found;
  xmlXPathContextPtr context = xmlXPathNewContext(document_);
  xmlXPathObjectPtr result =
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context);
  EXPECT_NE(result, nullptr) << xpath;
  for (int at = 0; result && result->nodesetval && at < result->nodesetval->nodeNr; ++at) {
    xmlNodePtr node = result->nodesetval->nodeTab[at];
    std::map<std::string, std::string> attributes;
    // An expression may select attributes, such as @lang; those nodes have no properties field to
    // read.
    xmlAttrPtr first = node->type == XML_ELEMENT_NODE ? node->properties : nullptr;
    for (xmlAttrPtr attribute = first; attribute; attribute = attribute->next) {
      xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute));
      attributes[reinterpret_cast<const char*>(attribute->name)] =
          reinterpret_cast<const char*>(value);
      // xmlNodeGetContent returns a fresh copy that the caller must free.
      xmlFree(value);
    }
    xmlChar* content = xmlNodeGetContent(node);
    attributes["text"] = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    found.push_back(attributes);
  }
  xmlXPathFreeObject(result);
  xmlXPathFreeContext(context);
  return found;
}

std::string ReportDocument::text(const std::string& xpath) const {
  auto found = elements(xpath);
  return found.empty() ? "" : found.front()["text"];
}

std::string svgElement(const std::string& page, const std::string& id) {
  // The opening tag is matched literally, so xmlns must come first and id straight after it.
  std::size_t start = page.find("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + id + "\"");
  if (start == std::string::npos) return "";
  std::size_t end = page.find("</svg>", start);
  // 6 is the length of the closing tag, which stays in the result.
  return end == std::string::npos ? "" : page.substr(start, end + 6 - start);
}
