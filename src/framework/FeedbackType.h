#pragma once

#include <vector>

/// How the HUD celebrates, or mourns, a change of money.
enum class FeedbackType { None, TextFeedback, ImageParticleFeedback, EmojiFeedback, ParticleFeedback };

using FeedbackList = std::vector<FeedbackType>;
