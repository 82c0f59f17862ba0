#pragma once
// The steps every mini-game of this folder takes the same way at the edges of a round: the
// seconds its frame clock shows, the game-over overlay, the best-score rule and the result
// screen. No state; frame loop only.
#include <string>

namespace engine {
class Node;
}
class MiniGameGameOverDelegate;

class MiniGameRound {
public:
    MiniGameRound() = delete;

    // Seconds shown by a frame clock of `limit` frames after `frames`: (limit - frames) / 60,
    // truncated toward zero.
    [[nodiscard]] static int secondsLeft(int limit, int frames);
    // Adds the game-over overlay, bound to the delegate, to the game layer's scene at z 10; false
    // (a log line) when it cannot be built or the layer is in no scene.
    static bool showGameOver(engine::Node* gameLayer, MiniGameGameOverDelegate* delegate);
    // The best after a game that scored `score`: when the score is greater than `best` it is
    // written as an integer under the key and the store is flushed; equal or lower writes nothing.
    [[nodiscard]] static int recordBestScore(const std::string& key, int score, int best);
    // The result screen with score and best, added to the running scene at z 10.
    static void showResult(int score, int best);
};
