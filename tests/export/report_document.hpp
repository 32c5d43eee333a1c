#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// The contest report read back as XML, the way a strict reader sees it.
class ReportDocument {
 public:
  // Fails the test when the text is no well-formed XML.
  explicit ReportDocument(const std::string& text);
  ~ReportDocument();
  ReportDocument(const ReportDocument&) = delete;
  ReportDocument& operator=(const ReportDocument&) = delete;

  bool parsed() const { return document_ != nullptr; }

  // The attributes of every node an XPath expression selects, in document
  // order; a "text" entry holds its text (an attribute's value). Namespaces
  // are left out of names: match on local-name().
  std::vector<std::map<std::string, std::string>> elements(const std::string& xpath) const;

  // The text of the first element selected; empty when none.
  std::string text(const std::string& xpath) const;

 private:
  struct _xmlDoc* document_ = nullptr;
};

// The SVG element with this id, cut out of the page as it stands.
std::string svgElement(const std::string& page, const std::string& id);
