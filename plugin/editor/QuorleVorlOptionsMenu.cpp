// The options menu and the settings side panel of the plug-in window.

#include "plugin/editor/QuorleVorlPluginWindow.h"
#include "plugin/processor/QuorleVorlProcessor.h"

void QuorleVorlPluginWindow::initMorePopupMenu()
{
    optionsMenu.clear();
}

void QuorleVorlPluginWindow::showSettingsPanel()
{
    if (settingsPanel != nullptr)
        settingsPanel.reset();
}
