#pragma once

#include <functional>

// Runs Work on a thread of its own on which no file's rights can be changed (chmod and its kin
// fail there with EPERM) and with the umask 0, then waits for it. What Work creates there shows
// the rights it was created with: a file made too open and narrowed afterwards cannot be made at
// all. False, with Work not run, when the system cannot forbid the change.
bool RunWithoutChangingRights(const std::function<void()>& Work);
