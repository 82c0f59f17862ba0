/*
 * Deals eight picture pairs onto a four by four board and runs the memory game on it. The deal
 * fills the records, each card then takes a random unused record, and taps go through
 * selectCardItemMenuCallFunc(), which tracks the pair in play. The cards animate and compare
 * themselves, lowering the static score on a wrong pair. update() shows the score and ends the
 * game when it reaches 0 or when all cards lie face up.
 */
#include "minigames/games/cardmemory/MiniGameCardMemoryLayer.h"

#include "minigames/games/shared/MiniGameRound.h"

#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameSceneAssembly.h"
#include "minigames/framework/MiniGameSceneTable.h"
#include "minigames/framework/MiniGameUtil.h"

#include "engine/Log.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "template/KXDesignSize.h"
#include "template/ZBAD.h"

#include <string>
#include <vector>

// The kinds chosen for the current deal, one per pair; -1 marks an entry not yet drawn.
int cardMemoryPicTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int MiniGameCardMemoryLayer::score = MiniGameCardMemoryLayer::kStartScore;

namespace {

const MiniGameSceneTable::Registrar registrar(MiniGameCardMemoryLayer::kGameId,
                                              &MiniGameCardMemoryLayer::scene);

// One kind more than there are pairs, so each deal leaves one out and the search for an unused
// kind can always succeed.
constexpr int kKinds = 9;
constexpr int kPairs = 8;
constexpr float kCardWidth = 125.f;
constexpr float kCardHeight = 165.f;

int randomDraw() {
    return engine::Random::nextInt31();
}

} // namespace

// ---- Creation ---------------------------------------------------------------------------------

engine::Scene* MiniGameCardMemoryLayer::scene() {
    return MiniGameRound::createCountDownScene<MiniGameCardMemoryLayer>(
        MiniGameSceneLayout{MiniGameUtil::getUICommonPath("gamebg.png"), 0, 1, false, 0, true});
}

MiniGameCardMemoryLayer* MiniGameCardMemoryLayer::create() {
    return engine::createWithInit<MiniGameCardMemoryLayer>();
}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    ZBAD::showAD(true);
    best_ = engine::UserDefault::getInstance()->getIntegerForKey(kBestScoreKey, 0);
    designSize_ = kMiniGameSizeDevice;
    expectingFirst_ = true;
    firstCard_ = nullptr;
    secondCard_ = nullptr;
    // The score is static and outlives the layer, so it must be set back for each new game.
    score = kStartScore;
    playState_ = kRunning;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize_);
    layoutScale_ = 1.f;

    cardMenu_ = engine::Menu::create();
    cardMenu_->setPosition(0.f, 0.f);
    cardMenu_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    addChild(cardMenu_, 3);
    for (int i = 0; i < kCards; ++i) {
        records_.pushBack(CarTpye::create());
    }
    // The records must be filled before the cards are made, because each card copies its picture
    // id from one of them.
    resetCardTypeInfo();
    initAllCardItem();
    if (cards_.size() != kCards) {
        engine::log("MiniGameCardMemoryLayer: the cards cannot be built");
        return false;
    }
    scheduleUpdate();
    return true;
}

void MiniGameCardMemoryLayer::initCountDownLayer() {
    MiniGameSceneAssembly::attachOverlay(this, MiniGameCountDownLayer::scene(this));
    // Holds update() still until goStart() sets the state back to running.
    playState_ = kWaiting;
}

void MiniGameCardMemoryLayer::goStart() {
    playState_ = kRunning;
}

// ---- Deal and board ---------------------------------------------------------------------------

void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    // Old kinds must go first: bTypeSelected() searches the whole table, and leftovers would block
    // kinds for the new deal.
    for (int& kind : cardMemoryPicTypeArry) {
        kind = -1;
    }
    for (CarTpye* record : records_) {
        record->pictureId = CarTpye::kNoPicture;
        record->dealt = false;
    }
    for (int i = 0; i < kPairs; ++i) {
        int kind = randomDraw() % kKinds;
        while (bTypeSelected(kind)) {
            kind = randomDraw() % kKinds;
        }
        cardMemoryPicTypeArry[i] = kind;
        // Each kind has two pictures, and one of them is used for the whole pair. Kind 4 gives id
        // 8 on a draw of 51 to 99 and id 9 on 0 to 50.
        const int id = randomDraw() % 100 > 50 ? 2 * kind : 2 * kind + 1;
        for (int half = 0; half < 2; ++half) {
            // Pair i fills two neighbouring records, so pair 3 takes 6 and 7. The mixing happens
            // later, in initCardInfo().
            CarTpye* record = records_.at(static_cast<std::size_t>(2 * i + half));
            record->pictureId = id;
            record->dealt = false;
        }
    }
}

bool MiniGameCardMemoryLayer::bTypeSelected(int kind) const {
    for (int chosen : cardMemoryPicTypeArry) {
        if (chosen == kind) {
            return true;
        }
    }
    return false;
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    const float a = kCardWidth * layoutScale_;
    const float b = kCardHeight * layoutScale_;
    // Centre of the top left card. With a width of 640, the columns lie at 132.5, 257.5, 382.5 and
    // 507.5, even about the middle; the rows lie evenly about 40 percent of the height.
    const float x0 = designSize_.width * 0.5f - 2.f * a + 0.5f * a;
    const float y0 = designSize_.height * 0.4f + 2.f * b - 0.5f * b;
    const std::string back = MiniGameUtil::getCardMemoryPath("p19.png");
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            MiniGameCardItem* card = MiniGameCardItem::createCardItem(
                back.c_str(), back.c_str(), back.c_str(),
                [this](engine::Ref* sender) { selectCardItemMenuCallFunc(sender); });
            if (card == nullptr) {
                continue;
            }
            card->setTag(4 * i + j + 1);
            initCardInfo(card);
            card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            card->setPosition(x0 + j * a, y0 - i * b);
            cardMenu_->addChild(card);
            cards_.pushBack(card);
        }
    }
}

void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    std::vector<CarTpye*> open;
    for (CarTpye* record : records_) {
        if (!record->dealt) {
            open.push_back(record);
        }
    }
    if (open.empty()) {
        engine::log("MiniGameCardMemoryLayer: every record is dealt already");
        return;
    }
    // Choosing among the unused records shuffles the board: the first card has 16 to choose from,
    // the last a single one.
    CarTpye* chosen = open[static_cast<std::size_t>(randomDraw()) % open.size()];
    chosen->dealt = true;
    card->initCardPicType(chosen->pictureId);
}

// ---- Play -------------------------------------------------------------------------------------

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(engine::Ref* sender) {
    auto* card = dynamic_cast<MiniGameCardItem*>(sender);
    // Ignores taps on cards that are turning or already face up, including matched ones.
    if (card == nullptr || card->getState() != MiniGameCardItem::kFaceDown) {
        return;
    }
    // The tap that opens a new pair releases the pair in play once it has settled.
    if (firstCard_ != nullptr && secondCard_ != nullptr) {
        // While the second card is turning or a wrong pair is on its way back, neither test holds.
        // The pair is then kept, and a tap on a third card falls through both branches below
        // without effect.
        const bool turnedBack = firstCard_->getState() == MiniGameCardItem::kFaceDown &&
                                secondCard_->getState() == MiniGameCardItem::kFaceDown;
        const bool matched = firstCard_->getState() == MiniGameCardItem::kFaceUp &&
                             secondCard_->getState() == MiniGameCardItem::kFaceUp &&
                             firstCard_->isPair(secondCard_);
        if (turnedBack || matched) {
            firstCard_ = nullptr;
            secondCard_ = nullptr;
            expectingFirst_ = true;
        }
    }
    if (expectingFirst_) {
        expectingFirst_ = false;
        firstCard_ = card;
        // Without a partner the card makes no comparison when it settles; the second card of the
        // pair does that.
        card->turnFrontWithPreItem(nullptr);
    } else if (secondCard_ == nullptr) {
        secondCard_ = card;
        card->turnFrontWithPreItem(firstCard_);
    }
}

void MiniGameCardMemoryLayer::update(float /*dt*/) {
    if (playState_ != kRunning) {
        return;
    }
    int faceUp = 0;
    for (const MiniGameCardItem* card : cards_) {
        faceUp += card->getState() == MiniGameCardItem::kFaceUp ? 1 : 0;
    }
    if (statusBar_ != nullptr) {
        statusBar_->getScoreAndTimer(0, score);
    }
    // All 16 cards can be up together only when every pair is found, since a wrong pair starts
    // turning back as soon as its second card settles.
    if (score == 0 || faceUp == kCards) {
        MiniGameRound::showGameOver(this, this);
        playState_ = kEnded;
    }
}

void MiniGameCardMemoryLayer::ToResult() {
    // Refreshes best_ first, because the result is shown with it.
    best_ = MiniGameRound::recordBestScore(kBestScoreKey, score, best_);
    MiniGameRound::showResult(score, best_);
}
