// Records the messages window procedures get and compares them with expected sequences,
// reporting the caller's line (the way Wine's message tests do).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <sstream>
#include <vector>

#include "pm/win/pmtest.h"

constexpr ULONG sent = pmtest::kSent;
constexpr ULONG posted = pmtest::kPosted;
constexpr ULONG defwinproc = pmtest::kDefWinProc;

struct ExpectedMessage {
    ULONG msg;
    ULONG kind;
};

struct RecordedMessage {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG kind;
};

class MessageLog {
public:
    MessageLog() {
        pmtest::SetMessageHook([this](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, ULONG kind) {
            messages_.push_back(RecordedMessage{hwnd, msg, mp1, mp2, kind});
        });
    }
    ~MessageLog() { pmtest::SetMessageHook({}); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void Clear() { messages_.clear(); }
    // The messages of hwnd, oldest first.
    std::vector<RecordedMessage> Of(HWND hwnd) const {
        std::vector<RecordedMessage> of;
        for (const RecordedMessage& message : messages_)
            if (message.hwnd == hwnd) of.push_back(message);
        return of;
    }
    // hwnd's messages must be exactly the expected ones, in order; then the log is cleared.
    void Expect(HWND hwnd, std::initializer_list<ExpectedMessage> expected, int line) {
        const std::vector<RecordedMessage> got = Of(hwnd);
        std::ostringstream shown;
        for (const RecordedMessage& message : got) shown << " 0x" << std::hex << message.msg << "/" << message.kind;
        bool same = got.size() == expected.size();
        auto it = expected.begin();
        for (std::size_t i = 0; same && i < got.size(); ++i, ++it)
            same = got[i].msg == it->msg && got[i].kind == it->kind;
        EXPECT_TRUE(same) << "message sequence checked at line " << line << " differs; got:" << shown.str();
        Clear();
    }

private:
    std::vector<RecordedMessage> messages_;
};

#define EXPECT_SEQUENCE(log, hwnd, ...) (log).Expect((hwnd), {__VA_ARGS__}, __LINE__)
