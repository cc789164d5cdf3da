#pragma once

#include <memory>

#include "plugin/editor/QuorleVorlEditor.h"
#include "plugin/editor/QuorleVorlPluginWindow.h"
#include "plugin/processor/QuorleVorlProcessor.h"
#include "support/MessagePump.h"
#include "support/ScopedDataHome.h"

namespace qvtest
{
/** A processor with its editor opened the way a host opens it (createEditorIfNeeded) and closed
    the way a host closes it (editorBeingDeleted first), inside an empty data folder. */
struct EditorFixture
{
    EditorFixture() { open(); }
    ~EditorFixture() { close(); }

    void open()
    {
        editor.reset (dynamic_cast<QuorleVorlEditor*> (processor->createEditorIfNeeded()));
    }

    void close()
    {
        if (editor != nullptr)
        {
            processor->editorBeingDeleted (editor.get());
            editor.reset();
        }

        pumpPendingMessages();
    }

    QuorleVorlPluginWindow& window() { return editor->getPluginWindow(); }

    ScopedDataHome dataHome;
    std::unique_ptr<QuorleVorlProcessor> processor = std::make_unique<QuorleVorlProcessor>();
    std::unique_ptr<QuorleVorlEditor> editor;
};
} // namespace qvtest
