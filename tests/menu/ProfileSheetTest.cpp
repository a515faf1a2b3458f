// The company page and the saved-game choice in the real menu, headless: names checked before
// anything is sent, the requests built, the answers injected (the request layer sends nothing),
// and a typed password that never reaches the store, the save or the log.
#include "menu/MenuFixture.h"

#include <fstream>
#include <iterator>

#include "data/APIManager.h"
#include "data/GameDataProperties.h"
#include "data/SaveSettings.h"
#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"
#include "platform/ui/UiTextInput.h"
#include "ui/GarageSheet.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "ui/ProfileSheet.h"
#include "ui/SelectSaveSheet.h"

namespace menu_test {
namespace {

using platform::JsonValue;

JsonValue Answer(const char* json) { return platform::JsonParse(json).value; }

class CompanyPage : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        Open();
        GoToProfile();
    }
    void GoToProfile() {
        Click("Company");
        Seconds(3);  // the camera's flight
        sheet = Find<ProfileSheet>();
        ASSERT_EQ(Active(), sheet);
        api = Find<APIManager>();
        Toasts();
    }
    Profile& Company() { return LocalPlayer::Instance().ActiveProfile(); }
    // Types into a field as the player would: a tap on it, then the keys.
    void TypeInto(UiTextInput* field, const std::string& text) {
        field->Object()->GetComponent<UiButton>()->Click();
        script->TypeText(script->Frame(), text);
        Frames(2);
    }
    const APIRequest* Last() const { return api->LastRequest(); }
    // Every byte the game left in its data folder.
    std::string Folder() const {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(storePath).parent_path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }

    ProfileSheet* sheet = nullptr;
    APIManager* api = nullptr;
};

TEST_F(CompanyPage, NamesAreCheckedBeforeAnythingIsSent) {
    struct Row {
        const char* name;
        const char* toast;  // or none
        bool illegal;       // the message box
    };
    const Row rows[] = {
        {"ab", "Profile name must be at least 3 characters!", false},
        {"Ün", "Profile name must be at least 3 characters!", false},  // two characters, three bytes
        {"Quick Haul", nullptr, true},
        {"aqua freight", nullptr, true},
        {"A/B Freight", nullptr, true},
        {"O'Neil Cargo", nullptr, true},
        {"Über Cargo", nullptr, true},
    };
    const int32_t before = APIManager::RequestCount();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sheet->ProfileName->SetValue(row.name);
        Click("SaveProfile");
        Frames(2);
        if (row.toast) {
            EXPECT_EQ(Toasts(), std::vector<std::string>{row.toast});
        }
        MessageUI* box = MessageManager::Instance()->Message.Get();
        EXPECT_EQ(box->Object()->ActiveSelf(), row.illegal);
        if (row.illegal) {
            EXPECT_EQ(box->Title->Text(), "Info");
            EXPECT_EQ(box->Message->Text(), std::string("Illegal characters in company name: ") + row.name +
                                                "\n\nValid characters are: " + ProfileSheet::kValidChars);
            box->OnOk();
            Seconds(1);
        }
    }
    EXPECT_EQ(APIManager::RequestCount(), before);
    EXPECT_EQ(Company().Name(), "Cargo Company Inc.");

    // Three allowed characters are enough; letters, blanks, digits and signs.
    for (const char* name : {"abc", "Acme 24 Haulage", "[BVK] <Trans> #1 & Co. (50%)"}) {
        SCOPED_TRACE(name);
        sheet->ProfileName->SetValue(name);
        Click("SaveProfile");
        ASSERT_EQ(Last()->Url(), "/save/");
        EXPECT_EQ(KVTools::GetDictString("name", Last()->Data()), name);
        sheet->SaveProfileCallback(APIResponse(Answer(R"({"status":"error","error":"errOdd"})")));
    }
}

TEST_F(CompanyPage, ANewCompanyIsRegisteredWithItsPasswordOnce) {
    ASSERT_EQ(Company().ID(), -1);
    TypeInto(sheet->ProfileName.Get(), " Ltd");
    TypeInto(sheet->Password.Get(), "pa55word");
    EXPECT_EQ(sheet->Password->DisplayText(), "********|");
    Key(platform::Key::Return);  // Return in the password saves
    ASSERT_EQ(Last()->Url(), "/save/");
    const JsonValue sent = Last()->Data();
    EXPECT_EQ(KVTools::GetDictString("name", sent), "Cargo Company Inc. Ltd");
    EXPECT_EQ(KVTools::GetDictString("password", sent), "pa55word");
    EXPECT_EQ(KVTools::GetDictString("device", sent), "");
    EXPECT_EQ(KVTools::GetDictInt("id", sent), 0);  // a new company asks with id 0
    EXPECT_FALSE(sent.Has("uniqueid"));
    // While it is out, SAVE does nothing.
    EXPECT_FALSE(sheet->SaveBtn->IsInteractable());
    const int32_t count = APIManager::RequestCount();
    sheet->OnSaveButton();
    EXPECT_EQ(APIManager::RequestCount(), count);

    // Whatever the answer, the password is gone and SAVE works again.
    sheet->SaveProfileCallback(APIResponse(Answer(R"({"status":"error","error":"errNoPassword","id":44})")));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Enter password for profile!"});
    EXPECT_EQ(sheet->Password->Value(), "");
    EXPECT_TRUE(sheet->SaveBtn->IsInteractable());
    // A failure marks nothing as saved and takes nothing from the answer.
    EXPECT_FALSE(Company().Saved());
    EXPECT_EQ(Company().ID(), 0);
    EXPECT_EQ(Company().Name(), "Cargo Company Inc. Ltd");
    // The next save goes without a password.
    Click("SaveProfile");
    EXPECT_FALSE(Last()->Data().Has("password"));

    sheet->SaveProfileCallback(APIResponse(
        Answer(R"({"status":"ok","id":44,"name":"Cargo Company Inc. Ltd","uniqueid":"u-44","savekey":"k-1"})")));
    EXPECT_TRUE(Company().Saved());
    EXPECT_EQ(Company().ID(), 44);
    EXPECT_EQ(Company().UniqueId(), "u-44");
    EXPECT_EQ(Company().SaveKey(), "k-1");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Success!"});
    // It introduces the player, asking for the upload to follow.
    EXPECT_EQ(Last()->Url(), "/introduce/");
    EXPECT_EQ(KVTools::GetDictInt("id", Last()->Data()), 44);
    // Unchanged name, no password, a saved company: nothing to send.
    const int32_t after = APIManager::RequestCount();
    Click("SaveProfile");
    EXPECT_EQ(APIManager::RequestCount(), after);
}

TEST_F(CompanyPage, ThePasswordNeverReachesTheStoreTheSaveOrTheLog) {
    platform::LogCapture log;
    TypeInto(sheet->ProfileName.Get(), " 2");
    TypeInto(sheet->Password.Get(), "Zebra-17-secret");
    Key(platform::Key::Return);
    ASSERT_EQ(Last()->Url(), "/save/");
    // No answer comes: the page gives up, keeps the name and forgets the password.
    Seconds(ProfileSheet::kNoReplySeconds + 1);
    EXPECT_TRUE(sheet->SaveBtn->IsInteractable());
    EXPECT_EQ(sheet->Password->Value(), "");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"The server did not answer."});
    // Typed again, then the page is left while the request is out.
    TypeInto(sheet->Password.Get(), "Zebra-17-secret");
    Key(platform::Key::Return);
    Key(platform::Key::Escape);
    Seconds(3);
    EXPECT_EQ(Active(), Welcome());
    // Left while waiting: back on the page, nothing of it is kept and SAVE works.
    GoToProfile();
    EXPECT_EQ(sheet->Password->Value(), "");
    EXPECT_TRUE(sheet->SaveBtn->IsInteractable());
    runtime.reset();  // the game ends

    const std::string folder = Folder();
    EXPECT_NE(folder.find("Cargo Company Inc. 2"), std::string::npos);  // the name is kept here
    EXPECT_EQ(folder.find("Zebra-17-secret"), std::string::npos);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("Zebra-17-secret"), std::string::npos) << line;

    // The next run shows the name.
    Open();
    GoToProfile();
    EXPECT_EQ(sheet->ProfileName->Value(), "Cargo Company Inc. 2");
}

TEST_F(CompanyPage, TheKeyboardMovesThroughTheFieldsAndEscapeLeavesAFieldFirst) {
    Key(platform::Key::Return);  // shows where the keyboard is: the name field
    Key(platform::Key::Return);
    ASSERT_TRUE(sheet->ProfileName->Focused());
    Key(platform::Key::Return);
    EXPECT_TRUE(sheet->Password->Focused());
    Key(platform::Key::Escape);  // leaves the field, not the page
    EXPECT_FALSE(sheet->Password->Focused());
    Frames(2);
    EXPECT_EQ(Active(), sheet);
    Key(platform::Key::Escape);
    Seconds(3);
    EXPECT_EQ(Active(), Welcome());
}

TEST_F(CompanyPage, IntroductionAnswers) {
    Company().SetID(44);
    Company().SetUniqueId(std::string("u-44"));
    Company().SetSaveKey(std::string("k-1"));
    auto introduced = [&](const char* answer, bool upload) {
        sheet->IntroduceCallback(APIResponse(Answer(answer), upload));
    };
    // The upload follows only when asked for and the server's save key is ours.
    introduced(R"({"status":"ok","savekey":"k-2"})", true);
    EXPECT_NE(Last()->Url(), "/putsave/");
    introduced(R"({"status":"ok","savekey":"k-1"})", false);
    EXPECT_NE(Last()->Url(), "/putsave/");
    introduced(R"({"status":"ok","savekey":"k-1","funds":800,"token":"t-9"})", true);
    ASSERT_EQ(Last()->Url(), "/putsave/");
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 800);
    const JsonValue upload = Last()->Data();
    const std::string save = KVTools::GetDictString("save", upload).value_or("");
    EXPECT_EQ(save.find("\"Profile\""), std::string::npos);
    EXPECT_EQ(KVTools::GetDictString("kv", upload), LocalPlayer::GetSaveSerial(save, "k-1", api->Offset));
    EXPECT_EQ(KVTools::GetDictInt("id", upload), 44);
    sheet->OnSendSave(APIResponse(Answer(R"({"status":"error","error":"errSaveSerial"})")));
    sheet->OnSendSave(APIResponse(Answer(R"({"status":"ok"})")));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Unable to save, other player playing?", "Saved to server!"}));

    // Listed vehicles without the current one: the first becomes the player's, with its jobs.
    introduced(R"({"status":"ok","vehicles":[[5,3,120],[0,1,20]]})", false);
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 5);
    EXPECT_EQ(LocalPlayer::Instance().Jobs, 3);
    EXPECT_EQ(Find<GarageSheet>()->SpawnedId(), 5);

    // An unknown profile registers again; the company keeps its name.
    introduced(R"({"status":"error","error":"errNoProfile"})", true);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Profile does not exist!"});
    EXPECT_EQ(Company().ID(), -1);
    EXPECT_FALSE(Company().UniqueId().has_value());
    EXPECT_EQ(Company().Name(), "Cargo Company Inc.");
    EXPECT_EQ(Last()->Url(), "/save/");
    EXPECT_FALSE(Last()->Data().Has("name"));
}

// A profile answer that carries a server save: the player chooses.
class SavedGameChoice : public CompanyPage {
protected:
    // The answer that offers the server's game (VehicleID 1) with that digest, or the right one.
    JsonValue OfferOf(const std::string& kv) {
        JsonValue save = LocalPlayer::Instance().PrepareSaveData(Find<GameDataProperties>());
        save.Set("VehicleID", 1);
        save.Remove("Profile");
        const std::string text = platform::JsonWrite(save);
        JsonValue answer = Answer(R"({"status":"ok","id":44,"savekey":"k-7"})");
        answer.Set("save", platform::Base64Encode(text));
        answer.Set("kv", kv.empty() ? LocalPlayer::GetSaveSerial(text, SaveSettings::Current().DigestText, api->Offset)
                                    : kv);
        return answer;
    }
    void Offer(const std::string& kv) {
        sheet->ProfileName->SetValue("Acme Haulage");
        Click("SaveProfile");
        sheet->SaveProfileCallback(APIResponse(OfferOf(kv)));
        Frames(2);
        select = Find<SelectSaveSheet>();
    }
    SelectSaveSheet* select = nullptr;
};

TEST_F(SavedGameChoice, LoadingTheServersGameNeedsItsDigest) {
    Offer("wrong");
    ASSERT_EQ(Active(), select);
    EXPECT_NE(Last()->Url(), "/putsave/");  // nothing is uploaded over it meanwhile
    Toasts();
    Click("LoadServerSave");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Unable to load server save game!"});
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 3);
    EXPECT_EQ(Active(), select);

    select->SetSave(OfferOf(""));
    Click("LoadServerSave");
    Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Server save game loaded!"});
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 1);
    EXPECT_EQ(Find<GarageSheet>()->SpawnedId(), 1);
    EXPECT_EQ(Active(), sheet);
    EXPECT_EQ(Company().SaveKey(), "k-7");
}

TEST_F(SavedGameChoice, KeepingThisGameUploadsItOnce) {
    Offer("");
    Company().SetSaveKey(std::string("k-1"));
    Toasts();
    Click("KeepLocalSave");
    ASSERT_EQ(Last()->Url(), "/putsave/");
    EXPECT_EQ(Company().SaveKey(), "k-7");  // the server's key signs the upload
    const JsonValue upload = Last()->Data();
    EXPECT_EQ(KVTools::GetDictString("kv", upload),
              LocalPlayer::GetSaveSerial(KVTools::GetDictString("save", upload).value_or(""), "k-7", api->Offset));
    const int32_t count = APIManager::RequestCount();
    Click("KeepLocalSave");
    EXPECT_EQ(APIManager::RequestCount(), count);

    select->OnSendSave(APIResponse(Answer(R"({"status":"error","error":"errNotAvailable"})")));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Server save game not available!"});
    EXPECT_EQ(Active(), select);
    Click("KeepLocalSave");
    select->OnSendSave(APIResponse(Answer(R"({"status":"ok"})")));
    Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Saved to server!"});
    EXPECT_EQ(Active(), sheet);
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 3);

    // Without an answer the page gives up and goes back; this device's game stands.
    Offer("");
    Click("KeepLocalSave");
    Seconds(SelectSaveSheet::kNoReplySeconds + 1);
    EXPECT_EQ(Active(), sheet);
    EXPECT_FALSE(select->Sending());
}

}  // namespace
}  // namespace menu_test
