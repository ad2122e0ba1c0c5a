#pragma once

// The loading panel as the logic steps' machine asks for it; the flow layer installs the real one
// (Seam<LoadingScreen>).
class LoadingScreen {
public:
    virtual ~LoadingScreen() = default;
    // Opens the loading panel, or shows it again when it is open.
    virtual void Open();
};
