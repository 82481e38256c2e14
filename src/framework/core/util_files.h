#pragma once
// Files the tools write, and the feedback mail.
#include <functional>
#include <string>

namespace Dorvane::Util {

// Writes folder/name (or folder/secondName when that exists already and a
// second name is given) with the text and one line break.
void CreateFile(const std::string& folder, const std::string& name, const std::string& text,
                const std::string& secondName = {});

// Percent-encodes every byte outside the unreserved set.
std::string PercentEncode(const std::string& text);
// The feedback mail link: subject and body each encoded.
std::string FeedbackMailLink(const std::string& address, const std::string& subject, const std::string& body);
std::string FeedbackBody(const std::string& version, const std::string& language, const std::string& device,
                         const std::string& os, const std::string& screen);
// Composes the feedback mail and hands the link to the platform's opener.
void SendEmail(const std::string& subject = "[USERFEED] Lumbrel");
// Opens a link through the device port; a test may put its own opener here.
extern std::function<void(const std::string& url)> openUrl;

}  // namespace Dorvane::Util
