// Every identifier the menu bar, the accelerator table and the toolbar send is a command the main
// window carries out, and every command can be sent from one of them.
#include "platform/qt/bars/ui_resources.h"
#include "shell/commands.h"
#include "shell/toolbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr WORD MainMenu = 102;
constexpr WORD MainAccelerators = 3;

void AddMenuCommands(const std::vector<MenuResourceItem>& items,
                     std::map<WORD, std::string>* sent) {
    for (const MenuResourceItem& item : items) {
        if (item.kind == MenuResourceItem::Command) {
            sent->emplace(item.id, "menu item " + item.label.toStdString());
        }
        AddMenuCommands(item.children, sent);
    }
}

// Each identifier sent, with where one of its senders is.
std::map<WORD, std::string> SentCommands() {
    std::map<WORD, std::string> sent;
    std::vector<MenuResourceItem> menu;
    EXPECT_TRUE(
        ParseMenuResource(ReadUiResource(QStringLiteral("menu_%1.txt").arg(MainMenu)), &menu));
    AddMenuCommands(menu, &sent);
    std::vector<ACCEL> accelerators;
    EXPECT_TRUE(ParseAcceleratorResource(
        ReadUiResource(QStringLiteral("accelerators_%1.txt").arg(MainAccelerators)),
        &accelerators));
    for (const ACCEL& entry : accelerators) {
        sent.emplace(entry.cmd, "accelerator of key " + std::to_string(entry.key));
    }
    for (WORD command : ToolbarCommands()) {
        sent.emplace(command, "toolbar button");
    }
    return sent;
}

} // namespace

TEST(CommandReach, EverySentIdentifierIsHandledAndEveryCommandIsSent) {
    const std::map<WORD, std::string> sent = SentCommands();
    const std::vector<WORD> handled = CommandIdentifiers();
    for (const auto& [id, sender] : sent) {
        EXPECT_NE(std::find(handled.begin(), handled.end(), id), handled.end())
            << "the " << sender << " sends " << id << ", which no command handles";
    }
    for (WORD id : handled) {
        EXPECT_TRUE(sent.contains(id)) << "nothing sends command " << id;
    }
}
