// The modal About window.
#pragma once
