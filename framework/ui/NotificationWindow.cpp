#include "framework/ui/NotificationWindow.h"

namespace tivorn
{
NotificationWindow::NotificationWindow (int cardWidthToUse) : cardWidth (cardWidthToUse)
{
    setInterceptsMouseClicks (true, true);
}
} // namespace tivorn
