#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SAwardInfoNode {
    int32_t type;
    int32_t id;
    int32_t count;
};

/// Writes the UTF-8 documents that the floating-message window reads.
class CFloatMsgXmlFormat {
public:
    /// Puts a root around some elements.
    static std::string CreateXmlRootBuf(std::string_view elements);
    static std::string CreateXmlAwardInfo(const SAwardInfoNode& award);
    static std::string CreateXmlMsg(std::string_view gbk);
};
