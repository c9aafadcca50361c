"""Scripts and name tables: written in UTF-8, read by the client in GBK."""

import re

from . import AssetError

LUA_TEXT = re.compile(r"""(?P<long>(?:--)?\[(?P<level>=*)\[.*?\](?P=level)\])|--[^\n]*"""
                      r"""|(?P<quoted>"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')""", re.DOTALL)


def to_gbk(text):
    try:
        return text.encode("gbk")
    except UnicodeEncodeError as error:
        raise AssetError(f"'{text[error.start]}' is not in GBK") from None


def lua_to_gbk(script):
    """Lua reads bytes, so the second byte of a character must not pass for a backslash or a bracket."""
    def guard(match):
        if match["quoted"]:
            return "".join(c + "\\" if c > "\x7f" and to_gbk(c).endswith(b"\\") else c for c in match[0])
        if match["long"]:
            data, closing = to_gbk(match[0]), f"]{match['level']}]".encode()
            if data.index(closing) != len(data) - len(closing):
                raise AssetError("a character's GBK bytes would close a long bracket early; add a level to it")
        return match[0]
    return to_gbk(LUA_TEXT.sub(guard, script))
