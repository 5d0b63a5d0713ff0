// A second start finds the running window by its class and title, hands over to it and ends.
// This process stands in for the running one with a window of that class and title, and starts
// the real program beside it.
#include "platform/win32/windows_api.h"
#include "platform/windows/window.h"
#include "shell/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<WPARAM> commandsReceived;

LRESULT StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        commandsReceived.push_back(wParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// lumera.exe is built beside the test programs.
std::wstring ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    win::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + L"lumera.exe";
}

// Runs the program to its end, answering the messages it sends meanwhile; its exit status, or
// -1 when it did not end in time.
long RunProgramBeside() {
    std::wstring command = L"\"" + ProgramPath() + L"\"";
    win::STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    win::PROCESS_INFORMATION process{};
    if (!win::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process)) {
        return -2;
    }
    win::DWORD waited = 0;
    const win::DWORD started = win::GetTickCount();
    do {
        waited = win::MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 1000, QS_ALLINPUT);
        win::MSG message;
        while (win::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            win::DispatchMessageW(&message);
        }
    } while (waited != WAIT_OBJECT_0 && win::GetTickCount() - started < 60000);
    win::DWORD status = static_cast<win::DWORD>(-1);
    if (waited == WAIT_OBJECT_0) {
        win::GetExitCodeProcess(process.hProcess, &status);
    } else {
        win::TerminateProcess(process.hProcess, 1);
    }
    win::CloseHandle(process.hThread);
    win::CloseHandle(process.hProcess);
    return waited == WAIT_OBJECT_0 ? static_cast<long>(status) : -1;
}

TEST(HandOver, ASecondStartGivesTheRunningWindowThisWeekAndEnds) {
    WNDCLASSW standIn{};
    standIn.lpfnWndProc = StandInProc;
    standIn.lpszClassName = u"Lumera";
    ASSERT_NE(RegisterClassW(&standIn), 0);
    HWND running = CreateWindowExW(0, u"Lumera", u"Lumera", WS_OVERLAPPED | WS_SYSMENU, 0, 0, 300,
                                   200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(running, nullptr);
    ShowWindow(running, SW_SHOW);
    SetForegroundWindow(running);
    ASSERT_EQ(FindWindowW(u"Lumera", u"Lumera"), running);

    EXPECT_EQ(RunProgramBeside(), 0);
    EXPECT_EQ(commandsReceived, std::vector<WPARAM>{CommandThisWeek});
    // Still one window of that class and title: the stand-in.
    EXPECT_EQ(win::FindWindowExW(nullptr, Real(running), L"Lumera", L"Lumera"), nullptr);
    DestroyWindow(running);
}

} // namespace
