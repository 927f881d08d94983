#pragma once

/// Tells the service layer what it may know of the game: the host's and the level sequence's events by name,
/// the running level, and the settings that remote configuration may change.
void BindServices();
