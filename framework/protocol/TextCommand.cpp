/*
 * Cuts the text at "=>" and moves out the first two pieces; on false, key and argument keep their
 * old contents.
 */
#include "framework/protocol/TextCommand.h"

#include <vector>

#include "ui/controls/StrUtil.h"

bool SplitTextCommand(std::string_view text, std::string& key, std::string& argument)
{
    std::vector<std::string> pieces;
    StrUtil::Split(text, "=>", pieces);
    if (pieces.size() < 2)
        return false;
    key = std::move(pieces[0]);
    argument = std::move(pieces[1]);
    return true;
}
