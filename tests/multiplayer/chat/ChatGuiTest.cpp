/*
 * Follows a chat line from its JSON record to the text on screen. Peers send records through the
 * chat service, Pump lets them arrive, and the gui sorts them into channels, formats them and
 * merges the visible channels into one text. Tests compare either the marked-up string, where
 * links and colours matter, or its stripped form, where only the order and choice of lines matter.
 * What a peer sends before MakeGui is history for the gui; what it sends afterwards arrives with
 * the next Pump.
 */
#include "tests/multiplayer/chat/ChatFixture.h"

#include "engine/core/Debug.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace Marivel::Testing {
namespace {

using Chat = ChatFixture;

// The clock counts microseconds, so 123456 of them fill six decimals and the seventh is a padding
// zero: .1234560. The way back must give exactly the same time, because lines are ordered and cut
// off by it.
TEST_F(Chat, MessageRecordIsCompactJsonWithSevenDecimals) {
  const PhotonMessageData message("Ann", "A1", "", "", "hi", At(0) + std::chrono::microseconds(123456));
  const std::string json = message.ToJson();
  EXPECT_NE(json.find(R"("DateUtc":"2020-12-19T00:00:00.1234560Z")"), std::string::npos) << json;
  // None of the values above holds a space, so a space found here could only come from the JSON
  // layout.
  EXPECT_EQ(json.find(' '), std::string::npos);
  const auto back = PhotonMessageData::FromJson(json);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->DateUtc, message.DateUtc);
  // Public messages may carry null targets.
  EXPECT_TRUE(PhotonMessageData::FromJson(R"({"PlayFabId":"B","TargetId":null,"DateUtc":"2021-03-04T05:06:07Z"})"));
  // In turn: no text, an array instead of an object, a record without a date, a date that does not
  // parse, and an object cut short. Each gives an empty optional rather than a half-filled
  // message.
  for (const char* bad : {"", "[]", "{\"PlayFabId\":\"B\"}", "{\"PlayFabId\":\"B\",\"DateUtc\":\"yesterday\"}", "{"}) {
    EXPECT_FALSE(PhotonMessageData::FromJson(bad)) << bad;
  }
}

TEST_F(Chat, FormatsPrefixColourLinksAndEmoji) {
  MakeGui();
  ChatChannel general{General(), false, {}, {}, {}};
  ChatChannel plain{ChannelNameJson("CHAT_CHANNEL_GENERAL", "x", "").ToJson(), false, {}, {}, {}};
  ChatChannel lobby{Lobby(), false, {}, {}, {}};
  ChatChannel whisper{"A1:B2", true, {}, {}, {}};
  // The target id and name stay empty, as in a public message; the own private line below fills
  // them in itself.
  const auto from = [](const std::string& id, const std::string& name, const std::string& text) {
    return PhotonMessageData(name, id, "", "", text, At(0));
  };
  struct Case {
    const ChatChannel* channel;
    PhotonMessageData message;
    std::string line;
  };
  // The channel decides the prefix and the colour: a private one has no [World] or [Room] in
  // front. The sender "a1" still counts as the player A1, so ids are compared without regard to
  // case. In the last row ":)" and ":-)" both give sprite 0 and "<3" gives sprite 1, with the
  // spaces between them kept.
  const Case cases[] = {
      {&plain, from("B2", "Bo", "hey"), R"([World] <link="B2">Bo</link>: hey)"},
      {&lobby, from("B2", "Bo", "hey"), R"(<color=#EBE0FF>[Room] <link="B2">Bo</link>: hey</color>)"},
      // Own public line: the plain name.
      {&general, from("a1", "Ann", "me"), "[World] Ann: me"},
      {&whisper, from("B2", "Bo", "psst"), R"(<color=#FF59BF><link="B2">Bo</link>: psst</color>)"},
      // Own private line: the target's name and link.
      {&whisper, PhotonMessageData("Ann", "A1", "Bo", "B2", "ok", At(0)),
       R"(<color=#FF59BF><link="B2">Bo</link>: ok</color>)"},
      // Every occurrence and every form of an emoji; a form with '<' still becomes its sprite.
      {&plain, from("B2", "Bo", ":) :-) :)<3"),
       R"([World] <link="B2">Bo</link>: <sprite=0> <sprite=0> <sprite=0><sprite=1>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(gui->FormatMessageString(*c.channel, c.message), c.line);
  }
}

// Name, id and text all carry markup here. The result is parsed again instead of compared as a
// string, so the test holds for whatever way of escaping is used, as long as the reader sees the
// typed characters.
TEST_F(Chat, TypedMarkupAndNamesShowLiterally) {
  MakeGui();
  const ChatChannel plain{ChannelNameJson("CHAT_CHANNEL_GENERAL", "x", "").ToJson(), false, {}, {}, {}};
  const PhotonMessageData evil("<color=red>Bo</color>", "B2\"><b>", "", "", "<link=\"X\">free</link> <sprite=3> :)",
                               At(0));
  const std::string line = gui->FormatMessageString(plain, evil);
  const engine::RichText::Parsed parsed = engine::RichText::Parse(line);
  // The text ends in a space because the closing ":)" became a sprite, which adds no characters to
  // the plain text. The typed <sprite=3> stays as letters.
  EXPECT_EQ(parsed.plainText, "[World] <color=red>Bo</color>: <link=\"X\">free</link> <sprite=3> ");
  ASSERT_EQ(parsed.links.size(), 1u);
  // Quotes and angle brackets are dropped from the id, so B2"><b> becomes B2b and cannot end the
  // link tag early.
  EXPECT_EQ(parsed.links[0].id, "B2b");
  ASSERT_EQ(parsed.sprites.size(), 1u);
  EXPECT_EQ(parsed.sprites[0].index, 0);
  // A coloured run would mean the name's <color=red> took effect, a bold one that the <b> in the
  // id did.
  for (const auto& run : parsed.runs) {
    EXPECT_FALSE(run.color.has_value());
    EXPECT_FALSE(run.bold);
  }
}

TEST_F(Chat, MergesChannelsBySendTimeWithLimitsAndHiding) {
  ChatPeer bo("B2", "Bo");
  bo.Say(General(), "first", 10);
  MakeGui();
  gui->JoinChannel(Lobby());
  Pump();
  bo.Say(Lobby(), "early", 5);
  bo.Say(General(), "tie-public", 20);
  bo.Whisper("A1", "Ann", "tie-private", 20);
  bo.Say(Lobby(), "late", 30);
  Pump();
  // The order follows the send times 5, 10, 20, 20, 30, although "first" was sent before "early".
  // At the tie on 20 the public line stands before the private one.
  EXPECT_EQ(engine::RichText::Strip(Shown()),
            "[Room] Bo: early\n[World] Bo: first\n[World] Bo: tie-public\nBo: tie-private\n[Room] Bo: late");

  // The lobby was left at 25: what came later is no longer shown.
  gui->GetChannel(Lobby())->SetTimeLimit(At(25));
  // Hiding takes out "first" and "tie-public" but leaves the private line, which belongs to no
  // public channel.
  gui->HideChannel(General());
  EXPECT_EQ(engine::RichText::Strip(Shown()), "[Room] Bo: early\nBo: tie-private");
  // Showing one channel again must not undo the time limit of another: "late" was sent at 30,
  // after the lobby's limit of 25.
  gui->ShowChannel(General());
  EXPECT_EQ(engine::RichText::Strip(Shown()).find("late"), std::string::npos);
}

TEST_F(Chat, HistoryLengthLimitsWhatTheConnectFetches) {
  ChatPeer bo("B2", "Bo");
  for (int i = 0; i < 5; ++i) {
    bo.Say(General(), "m" + std::to_string(i), i);
  }
  // Five lines are waiting, and a history length of 2 fetches the newest two, m3 and m4.
  MakeGui(2);
  EXPECT_EQ(engine::RichText::Strip(Shown()), "[World] Bo: m3\n[World] Bo: m4");
  // Joining a channel later asks for all the history the service keeps.
  bo.Say(Lobby(), "l0", 10);
  bo.Say(Lobby(), "l1", 11);
  bo.Say(Lobby(), "l2", 12);
  gui->JoinChannel(Lobby());
  Pump();
  // Three lines arrive although the gui was made with a length of 2, so that limit does not apply
  // to a later join.
  EXPECT_EQ(gui->GetChannel(Lobby())->Messages.size(), 3u);
}

TEST_F(Chat, PrivateConversationGoesToTheTargetOnly) {
  ChatPeer bo("B2", "Bo");
  ChatPeer cy("C3", "Cy");
  MakeGui();
  bool changed = false;
  engine::Connection watch = gui->OnPrivateMessageTargetChangedEvent.Connect([&] { changed = true; });
  gui->SetPrivateMessageTarget("B2", "Bo");
  EXPECT_TRUE(changed);
  gui->SetClock([] { return At(40); });
  // Empty text is sent first, so the single message counted below also shows that it produced
  // none.
  gui->SendChatMessage("");
  gui->SendChatMessage("see you");
  Pump();
  // Nothing is added locally: the line is the one the service delivered back.
  ASSERT_EQ(gui->PrivateChannels().size(), 1u);
  ASSERT_EQ(gui->PrivateChannels()[0].Messages.size(), 1u);
  EXPECT_EQ(gui->PrivateChannels()[0].Messages[0].TargetId, "B2");
  // The name is underlined in the shown text, while FormatMessageString returns it without the <u>
  // tags.
  EXPECT_EQ(Shown(), R"(<color=#FF59BF><link="B2"><u>Bo</u></link>: see you</color>)");
  EXPECT_TRUE(gui->GetChannel(General())->Messages.empty());
  EXPECT_TRUE(cy.client.PrivateChannels().empty());
  // Bo's own client has to be serviced before it hands out what was delivered to it.
  bo.client.Service();
  ASSERT_EQ(bo.client.PrivateChannels().size(), 1u);

  // Cleared target: messages go public again.
  gui->SetPrivateMessageTarget("", "");
  // With no private target, the selected channel decides where the next message goes.
  gui->SelectedChannelName = General();
  gui->SendChatMessage("all");
  Pump();
  EXPECT_EQ(gui->GetChannel(General())->Messages.size(), 1u);
}

TEST_F(Chat, MalformedRecordIsIgnoredWithALogLine) {
  ChatPeer bo("B2", "Bo");
  MakeGui();
  engine::LogCapture log;
  // The unreadable record goes first, so the good line after it shows that one bad record does not
  // stop the rest.
  bo.Raw(General(), "not json");
  bo.Say(General(), "fine", 1);
  Pump();
  EXPECT_TRUE(log.Contains("ChatGui: a message on channel " + General() + " is not a chat record and is ignored"));
  EXPECT_EQ(engine::RichText::Strip(Shown()), "[World] Bo: fine");
}

} // namespace
} // namespace Marivel::Testing
