#pragma once

// The bridge to an iOS host's SDK. The game makes no calls into an iOS host, so it holds nothing.
class IOSSdk {};
