// A fresh editor window in an empty current folder, with its dialogs
// answered from a script and its message boxes recorded.
#pragma once

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include "editor_dialogs.h"
#include "form1.h"
#include "map_view.h"

#include <QImage>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct DialogScript : mapdrafter::CommonDialog {
    std::deque<QString> answers;
    QStringList filters;
    QString showOpen(const QString& filter) override { return answer(filter); }
    QString showSave(const QString& filter) override { return answer(filter); }
    QString answer(const QString& filter)
    {
        filters << filter;
        if (answers.empty())
            return {};
        QString next = answers.front();
        answers.pop_front();
        return next;
    }
};

struct MessageLog : mapdrafter::MessageBoxes {
    QStringList shown;
    bool answerYes = true;
    void inform(const QString& text) override { shown << text; }
    bool ask(const QString& text) override
    {
        shown << text;
        return answerYes;
    }
};

class EditorTest : public ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        makeForm();
    }
    // A new window in place of the current one.
    void makeForm()
    {
        form = std::make_unique<Form1>();
        auto dialogScript = std::make_unique<DialogScript>();
        auto messageLog = std::make_unique<MessageLog>();
        dialog = dialogScript.get();
        messages = messageLog.get();
        form->setCommonDialog(std::move(dialogScript));
        form->setMessageBoxes(std::move(messageLog));
        form->bitmapFolder = std::filesystem::current_path().string();
    }
    void TearDown() override
    {
        form.reset();
        ScratchFolder::TearDown();
    }

    // A press on the view at pixel (x, y) with the form's button and keys.
    void press(int button, int shift, int x, int y) { form->picMap_MouseDown(button, shift, float(x), float(y)); }
    void pressCell(int button, int shift, int column, int row) { press(button, shift, column * 16 + 3, row * 16 + 5); }

    // A tileset of entries (bitmap path, cell width, height) loaded through
    // the Tileset menu.
    void loadTileset(const std::string& name, const std::vector<std::tuple<std::string, int, int>>& entries);
    // The full name of a file in the current folder, as a dialog answers.
    static QString inFolder(const std::string& name);
    static void writeBitmap(const std::string& path, const QImage& picture);
    QRgb viewPixel(int x, int y) const { return form->picMap->grab().toImage().pixel(x, y); }

    std::unique_ptr<Form1> form;
    DialogScript* dialog = nullptr;
    MessageLog* messages = nullptr;
};
