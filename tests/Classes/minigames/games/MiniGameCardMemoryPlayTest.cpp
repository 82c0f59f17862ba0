// Card memory played from the selection page to its result screen by a scripted player that
// remembers the faces it has seen: once turning every pair face up, with a few wrong pairs on the
// way, and once making wrong pairs on purpose until the score reaches 0.
#include "MiniGamePlay.h"

#include "minigames/games/cardmemory/MiniGameCardMemoryLayer.h"

#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

using Card = MiniGameCardItem;

// The face number the card shows ("p<n>.png"), 19 for the back, 0 when unknown.
int faceShown(const Card* card) {
    const auto* image = dynamic_cast<const engine::Sprite*>(card->getNormalImage());
    for (int n = 1; n <= 19; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "p%d.png", n);
        if (image != nullptr && engine::TextureCache::getInstance()->addImage(
                                    MiniGameUtil::getCardMemoryPath(name)) == image->getTexture()) {
            return n;
        }
    }
    return 0;
}

class Player {
public:
    Player(cooktest::GameDriver& game, MiniGameCardMemoryLayer* layer) : game_(game), layer_(layer) {}

    // Turns the two cards (by index) and waits until both have settled face up or face down
    // again; remembers their faces. Answers whether they stayed face up.
    bool turnPair(std::size_t first, std::size_t second) {
        Card* a = card(first);
        Card* b = card(second);
        const int scoreBefore = MiniGameCardMemoryLayer::score;
        game_.tap(a);
        EXPECT_EQ(a->getState(), Card::kTurning);
        game_.tap(a); // a second tap on a turning card does nothing
        game_.tap(b); // the second card may be turned while the first is still turning
        EXPECT_EQ(b->getState(), Card::kTurning);
        if (Card* third = unseenExcept(first, second)) {
            game_.tap(third);
            EXPECT_EQ(third->getState(), Card::kFaceDown) << "a third card waits for the pair to settle";
        }
        // Face up, seen, judged at the end of the second card's turn.
        game_.waitUntil([&] { return b->getState() != Card::kTurning || faceShown(b) != 19; }, 80);
        game_.waitUntil([&] { return faceShown(a) != 19 && faceShown(b) != 19; }, 80);
        faces_[first] = faceShown(a);
        faces_[second] = faceShown(b);
        game_.waitUntil([&] { return a->getState() != Card::kTurning && b->getState() != Card::kTurning; },
                        120);
        const bool matched = faces_[first] == faces_[second];
        EXPECT_EQ(MiniGameCardMemoryLayer::score, scoreBefore - (matched ? 0 : 1));
        EXPECT_EQ(a->getState(), matched ? Card::kFaceUp : Card::kFaceDown);
        EXPECT_EQ(b->getState(), a->getState());
        wrongPairs_ += matched ? 0 : 1;
        return matched;
    }

    // Plays until every card is face up: a known pair when one is known, else an unseen card and
    // then its remembered partner, or another unseen card.
    void clearTheBoard() {
        while (layer_->getPlayState() == 0) {
            std::size_t first = 0;
            std::size_t second = 0;
            if (knownPair(first, second)) {
                turnPair(first, second);
            } else {
                first = unseenIndex(kNone);
                second = partnerOf(first);
                turnPair(first, second == kNone ? unseenIndex(first) : second);
            }
            game_.step(2);
        }
    }

    [[nodiscard]] int wrongPairs() const { return wrongPairs_; }

private:
    static constexpr std::size_t kNone = 99;

    Card* card(std::size_t index) const { return layer_->getCards().at(index); }
    bool isOpen(std::size_t index) const { return card(index)->getState() == Card::kFaceDown; }

    std::size_t unseenIndex(std::size_t except) const {
        for (std::size_t i = 0; i < layer_->getCards().size(); ++i) {
            if (i != except && isOpen(i) && faces_.count(i) == 0) {
                return i;
            }
        }
        for (std::size_t i = 0; i < layer_->getCards().size(); ++i) {
            if (i != except && isOpen(i)) {
                return i;
            }
        }
        return kNone;
    }
    Card* unseenExcept(std::size_t a, std::size_t b) const {
        for (std::size_t i = 0; i < layer_->getCards().size(); ++i) {
            if (i != a && i != b && isOpen(i)) {
                return card(i);
            }
        }
        return nullptr;
    }
    std::size_t partnerOf(std::size_t index) const {
        const auto seen = faces_.find(index);
        for (const auto& [other, face] : faces_) {
            if (other != index && seen != faces_.end() && face == seen->second && isOpen(other)) {
                return other;
            }
        }
        return kNone;
    }
    bool knownPair(std::size_t& first, std::size_t& second) const {
        for (const auto& [index, face] : faces_) {
            if (isOpen(index) && partnerOf(index) != kNone) {
                first = index;
                second = partnerOf(index);
                return true;
            }
        }
        return false;
    }

    cooktest::GameDriver& game_;
    MiniGameCardMemoryLayer* layer_;
    std::map<std::size_t, int> faces_;
    int wrongPairs_ = 0;
};

void checkTheDeal(const MiniGameCardMemoryLayer* layer) {
    std::map<int, int> ids;
    for (const Card* card : layer->getCards()) {
        ++ids[card->getPictureId()];
    }
    EXPECT_EQ(ids.size(), 8u);
    std::map<int, int> kinds;
    for (const auto& [id, count] : ids) {
        EXPECT_EQ(count, 2) << "both cards of a pair show picture " << id;
        ++kinds[id / 2];
    }
    EXPECT_EQ(kinds.size(), 8u) << "eight of the nine kinds, one picture each";
}

TEST(MiniGameCardMemoryPlay, EveryPairTurnedFaceUp) {
    int firstWrong = -1;
    gamestest::checkBestScoreRule(MiniGameCardMemoryLayer::kBestScoreKey, [&](cooktest::GameDriver& game) {
        auto* layer = gamestest::openGame<MiniGameCardMemoryLayer>(game, MiniGameCardMemoryLayer::kGameId);
        if (layer == nullptr) {
            return -1;
        }
        EXPECT_EQ(MiniGameCardMemoryLayer::score, 60);
        checkTheDeal(layer);
        Player player(game, layer);
        player.clearTheBoard();
        for (const Card* card : layer->getCards()) {
            EXPECT_EQ(card->getState(), Card::kFaceUp);
        }
        EXPECT_EQ(MiniGameCardMemoryLayer::score, 60 - player.wrongPairs());
        EXPECT_NE(gamestest::gameOverShown(game), nullptr);
        if (firstWrong < 0) {
            firstWrong = player.wrongPairs();
        }
        gamestest::confirmGameOver(game);
        return MiniGameCardMemoryLayer::score;
    });
    EXPECT_GT(firstWrong, 0);
}

TEST(MiniGameCardMemoryPlay, SixtyWrongPairsEndTheGameAtZero) {
    cooktest::GameDriver game;
    auto* layer = gamestest::openGame<MiniGameCardMemoryLayer>(game, MiniGameCardMemoryLayer::kGameId);
    ASSERT_NE(layer, nullptr);
    Player player(game, layer);
    // Two cards known to differ, turned again and again.
    std::size_t other = 1;
    while (player.turnPair(0, other)) {
        ++other;
    }
    while (layer->getPlayState() == 0 && MiniGameCardMemoryLayer::score > 0) {
        player.turnPair(0, other);
        game.step();
    }
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 0);
    game.step();
    EXPECT_EQ(layer->getPlayState(), MiniGameCardMemoryLayer::kEnded) << "ended at the next frame step";
    EXPECT_NE(gamestest::gameOverShown(game), nullptr);
    MiniGameResult* result = gamestest::confirmGameOver(game);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 0);
    EXPECT_EQ(game.flushedKeyValueStore().count(MiniGameCardMemoryLayer::kBestScoreKey), 0u)
        << "0 beats nothing";
}

} // namespace
