// Virtual-key codes that WM_KEYDOWN carries in wParam. Letters and digits are their capital
// ASCII codes.
#pragma once

#include "platform/system/types.h"

constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_MENU = 0x12; // Alt
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_PRIOR = 0x21; // Page Up
constexpr WORD VK_NEXT = 0x22;  // Page Down
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F3 = 0x72;
constexpr WORD VK_F4 = 0x73;
constexpr WORD VK_F11 = 0x7A;
constexpr WORD VK_F24 = 0x87;
constexpr WORD VK_ADD = 0x6B;      // the keypad's plus
constexpr WORD VK_SUBTRACT = 0x6D; // the keypad's minus
constexpr WORD VK_OEM_PLUS = 0xBB; // the main keyboard's key with = and +
constexpr WORD VK_OEM_MINUS = 0xBD;

// The state of a key when the message being handled was made: the high bit (a negative value)
// while it is held. Only VK_SHIFT, VK_CONTROL and VK_MENU are known; any other key reads as up.
short GetKeyState(int virtualKey);
