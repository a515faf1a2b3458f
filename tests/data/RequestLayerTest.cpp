#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "data/APIManager.h"
#include "data/KVTools.h"
#include "data/NetworkUI.h"

namespace {

using platform::JsonValue;

class RequestLayer : public DataTest {
protected:
    RequestLayer() {
        api = runtime->Scenes().Persistent().CreateObject("_GameManager_")->AddComponent<APIManager>();
        runtime->StepFrames(3);  // the clock has run: a request now has a time above 0
    }
    APIManager* api = nullptr;
};

TEST_F(RequestLayer, RequestsAreStampedWithTheCounterAndTheTime) {
    EXPECT_EQ(api->WaitTime(), 0);  // nothing asked yet
    const int32_t first = APIManager::RequestCount();
    std::vector<JsonValue> sent;
    for (int i = 0; i < 3; ++i) {
        JsonValue request = JsonValue::MakeDict();
        request.Set("id", 5);
        api->SendRequest("/stats/", request);
        sent.push_back(request);
    }
    for (int i = 0; i < 3; ++i) {
        // The caller's own dictionary carries the stamp; no session id, so no "dux".
        EXPECT_EQ(KVTools::GetDictInt("rc", sent[i]), first + i);
        EXPECT_FALSE(sent[i].Has("dux"));
    }
    EXPECT_EQ(api->LastRequest()->Url(), "/stats/");
    EXPECT_FALSE(api->LastRequest()->Post());

    runtime->StepSeconds(1.5f);
    EXPECT_NEAR(api->WaitTime(), 1.5f, 0.05f);
    // Without a dictionary only the time is noted.
    api->PostRequest("/ad/", JsonValue());
    EXPECT_EQ(APIManager::RequestCount(), first + 3);
    EXPECT_NEAR(api->WaitTime(), 0, 1e-4);
    EXPECT_TRUE(api->LastRequest()->Post());
    // A request that brings its own "dux" keeps it.
    JsonValue own = JsonValue::MakeDict();
    own.Set("dux", int64_t{42});
    api->SendRequest("/rate/", own);
    EXPECT_EQ(KVTools::GetDictLong("dux", own), 42);
}

TEST_F(RequestLayer, SuccessIsTheStatusOkAlone) {
    struct Row {
        const char* what;
        JsonValue status;  // null: no member
        bool success;
    };
    const Row rows[] = {
        {"ok", "ok", true},        {"error", "error", false},  {"upper case", "OK", false},
        {"padded", " ok", false},  {"empty", "", false},       {"a number", 1, false},
        {"missing", JsonValue(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        JsonValue answer = JsonValue::MakeDict();
        if (!row.status.IsNull()) answer.Set("status", row.status);
        APIResponse response(answer);
        const auto before = response.Status();
        EXPECT_EQ(response.IsResponseSuccess(), row.success);
        EXPECT_EQ(response.Status(), before);  // asking does not change the answer
    }
    // The record reads its members leniently and carries back what the caller gave.
    JsonValue answer = platform::JsonParse(
                           R"({"status":"error","error":"errToken","errorLong":"expired","token":7,"data":[1]})")
                           .value;
    auto request = std::make_shared<const APIRequest>("/ad/", JsonValue::MakeDict(), false);
    int calls = 0;
    APIResponse response(answer, std::string("resend"), [&](const APIResponse&) { ++calls; }, request);
    EXPECT_EQ(response.ErrorCode(), "errToken");
    EXPECT_EQ(response.ErrorDescription(), "expired");
    EXPECT_FALSE(response.Token().has_value());  // not a text
    EXPECT_TRUE(response.Data().IsList());
    EXPECT_EQ(std::any_cast<std::string>(response.Context()), "resend");
    EXPECT_EQ(response.Request()->Url(), "/ad/");
    response.GetCallback()(response);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(APIResponse(JsonValue("not a dictionary")).IsResponseSuccess());
}

// Digests worked out by hand (MD5, then base64) for the offset "Ofs", the save key "k-7", the
// game's two-character text "Rk" and the save text {"VehicleID":4}.
TEST_F(RequestLayer, SaveDigestsMatchHandWorkedValues) {
    const std::string text = R"({"VehicleID":4})";
    EXPECT_EQ(LocalPlayer::GetSaveSerial(text, "k-7", "Ofs"), "7KjGY4OtYoOB0i/uhcI+0w==");

    GameDataProperties* gdp = BuildCatalogue();
    Player().VehicleID = 0;
    Player().ActiveProfile().SetSaveKey(std::string("old"));
    JsonValue offered = JsonValue::MakeDict();
    offered.Set("save", "eyJWZWhpY2xlSUQiOjR9");  // base64 of the text
    offered.Set("savekey", "k-8");
    offered.Set("kv", "gvwam4RDw2XLeZD+nZ6gla==");  // one character off
    EXPECT_FALSE(Player().LoadServerSave(offered, gdp, "Ofs"));
    EXPECT_EQ(Player().VehicleID, 0);
    EXPECT_EQ(Player().ActiveProfile().SaveKey(), "old");

    offered.Set("kv", "gvwam4RDw2XLeZD+nZ6glg==");
    EXPECT_TRUE(Player().LoadServerSave(offered, gdp, "Ofs"));
    EXPECT_EQ(Player().VehicleID, 4);
    EXPECT_EQ(Player().ActiveProfile().SaveKey(), "k-8");
}

class WaitingDots : public DataTest {
protected:
    NetworkUI* Build(int dots) {
        platform::SceneObject* row = runtime->Scenes().Persistent().CreateObject("Network");
        row->SetActive(false);
        auto* ui = row->AddComponent<NetworkUI>();
        for (int i = 0; i < dots; ++i) {
            platform::SceneObject* dot = row->CreateChild("Dot" + std::to_string(i));
            ui->Dots.emplace_back(dot);
            all.push_back(dot);
        }
        row->SetActive(true);
        return ui;
    }
    // The lit dots as "first-last", or "dark".
    std::string Window() const {
        int lo = -1, hi = -1;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->ActiveSelf()) {
                if (lo < 0) lo = static_cast<int>(i);
                hi = static_cast<int>(i);
            }
        return lo < 0 ? "dark" : std::to_string(lo) + "-" + std::to_string(hi);
    }
    // The windows of the next n steps (a step every 0.2 s; frames of 0.125 s).
    std::vector<std::string> Steps(int n) {
        std::vector<std::string> out;
        for (int frame = 0; static_cast<int>(out.size()) < n && frame < n * 4; ++frame) {
            runtime->StepFrames(1, 0.125f);
            // Steps come every other frame; the frame between keeps the window.
            if (frame % 2 == 1) out.push_back(Window());
        }
        return out;
    }
    std::vector<platform::SceneObject*> all;
};

TEST_F(WaitingDots, TheWindowRunsToTheEndAndBack) {
    Build(6);
    runtime->StepFrames(1, 0.125f);
    EXPECT_EQ(Window(), "dark");  // all off until the first step
    EXPECT_EQ(Steps(8), (std::vector<std::string>{"0-2", "1-3", "2-4", "3-5", "2-4", "1-3", "0-2", "1-3"}));
}

TEST_F(WaitingDots, AShortRowKeepsCycling) {
    for (int dots : {4, 3, 2, 1}) {
        SCOPED_TRACE(dots);
        all.clear();
        Build(dots);
        runtime->StepFrames(1, 0.125f);
        for (const std::string& window : Steps(30)) EXPECT_NE(window, "dark");
    }
    all.clear();
    Build(0);
    Steps(3);  // nothing to light, nothing breaks
}

}  // namespace
