#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/game_services.h"

namespace testing_support {

// Game services that do what the test scripts: sign-in answers and how many frames they take, the result of
// every submission, the entries of the boards; and that log each call ("RequestSignIn", "Submit board 5").
// Like the platform's, every answer and notice comes on a later frame, and every request ends in a notice.
class FakeGameServices final : public engine::GameServices {
public:
    // The answers to the next sign-in requests; once they run out, requests succeed.
    std::deque<bool> signInAnswers;
    int signInFrames = 1;
    engine::SubmitResult submitResult{.accepted = true};
    // Boards without an answer here fail to load.
    std::map<std::string, engine::BoardQuery> boards;
    std::vector<std::string> calls;
    bool signedIn = false;

    void Start() override { calls.push_back("Start"); }
    bool IsSignedIn() const override { return signedIn; }
    void RequestSignIn() override {
        calls.push_back("RequestSignIn");
        bool answer = true;
        if (!signInAnswers.empty()) answer = signInAnswers.front(), signInAnswers.pop_front();
        Notify(answer, signInFrames);
    }
    void SubmitScore(const std::string& board, int64_t score, SubmitDone done) override {
        calls.push_back("Submit " + board + " " + std::to_string(score));
        Later([done = std::move(done), result = submitResult] { done(result); });
    }
    void ShowBoard(const std::string& board) override { calls.push_back("Show " + board); }
    void LoadScores(const std::string& board, QueryDone done) override {
        calls.push_back("Load " + board);
        const auto found = boards.find(board);
        Later([done = std::move(done), query = found == boards.end() ? engine::BoardQuery{} : found->second] {
            done(query);
        });
    }
    std::string PlayerDisplayName() const override { return "Tester"; }
    std::string PlayerId() const override { return "g42"; }

    // The player signs in or out on his own, as a notice on the next frame.
    void Notify(bool nowSignedIn, int frames = 1) {
        if (frames > 1) {
            Later([this, nowSignedIn, frames] { Notify(nowSignedIn, frames - 1); });
            return;
        }
        Later([this, nowSignedIn] {
            signedIn = nowSignedIn;
            signInChanged().Raise(nowSignedIn);
        });
    }
};

}  // namespace testing_support
