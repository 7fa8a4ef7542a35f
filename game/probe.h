// Timing seam: the drivers mark each engine decision where they make it, so a
// timing run measures the engines inside the program's own loop.
#pragma once

enum class Decision { Call, CallPictures, Card, CardPictures, Plan };
constexpr int DECISION_KINDS = 5;

// Called as each part of a decision begins (true) and ends (false); unset, nothing is
// called. A decision may come in parts (the pictures after the opening lead are
// updated before and after the plan): the parts of one kind between two calls or
// cards chosen are one decision.
extern void (*DECISIONPROBE)(Decision d, bool begin);

// Marks one part of a decision for as long as it lives.
class DecisionScope {
 public:
  explicit DecisionScope(Decision d) : d_(d) {
    if (DECISIONPROBE) DECISIONPROBE(d_, true);
  }
  ~DecisionScope() {
    if (DECISIONPROBE) DECISIONPROBE(d_, false);
  }
  DecisionScope(const DecisionScope&) = delete;
  DecisionScope& operator=(const DecisionScope&) = delete;

 private:
  Decision d_;
};
