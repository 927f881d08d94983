#pragma once

// What the rules of every game use, with its names in scope. It is precompiled.

#include "engine/Engine.h"
#include "framework/input/EasyInputManager.h"
#include "framework/input/GenericInputHandler.h"
#include "framework/managers/VibrationManager.h"
#include "framework/minigame/TemplateMiniGameManager.h"
#include "framework/tutorial/EasyTutorialHandler.h"
#include "framework/utilities/AnimEventTriggerDetector.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/TweenWrapper.h"

using GameMechBehaviours::Interfaces::RenderSettings;
using GameMechBehaviours::MiniGames::MiniGameManager;
using GameMechBehaviours::MiniGames::Template::TemplateMiniGameManager;
using GameMechBehaviours::Tutorial::EasyTutorialHandler;
using Managers::VibrationManager;
using Utilities::AnimEventTriggerDetector;
using Utilities::EasyInputManager;
using Utilities::TweenWrapper;
namespace Extensions = Utilities::Extensions;

/// The base of a game's manager, which is added as `root.Add<Manager>({its own setup}, {a MiniGameSetup})`.
template <class Setup>
using MiniGameWith = ComponentWith<Setup, TemplateMiniGameManager>;

/// The level that an index names: past the end of the list it starts over.
template <class List>
auto& LevelAt(List& levels, int index) {
    return levels[std::size_t(index) % std::size(levels)];
}
