// A box whose LostFocus refuses an empty text, as the person meets it in the Qt host: passed by Tab
// without typing in it, no message comes up; the default button gives the refusal; a typed text is
// refused as the box is left.

#include "gui_test_helpers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using guitest::widgetOf;

using UntouchedBoxTest = guitest::SampleFormTest;

const QString kRefusal = QStringLiteral("Indicare il codice");

// Answers "OK" to every message box that comes up while it lives, noting its text.
class Answerer {
 public:
  Answerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->property("answered").toBool()) return;
      box->setProperty("answered", true);
      texts << box->text();
      box->buttons().first()->click();
    });
    timer_.start();
  }
  QStringList texts;

 private:
  QTimer timer_;
};

TEST_F(UntouchedBoxTest, TabPassesItAndTheDefaultButtonGivesTheRefusal) {
  form->Cod_In.onLostFocus = [this] {
    form->log << "Check:Cod_In";
    if (!form->Cod_In.text().isEmpty()) return;
    host.messageBox(kRefusal);
    form->Cod_In.setFocus();
  };
  auto* code = widgetOf<QLineEdit>(*view, form->Cod_In);
  auto* date = widgetOf<QLineEdit>(*view, form->Da_Data);
  auto* ok = widgetOf<QPushButton>(*view, form->CmdOk);
  ASSERT_TRUE(code->hasFocus());
  ASSERT_TRUE(form->Cod_In.isProposed());
  Answerer answerer;

  guitest::typeKey(code, Qt::Key_Tab, QStringLiteral("\t"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join('|').toStdString();
  EXPECT_EQ(form->focused(), &form->Da_Data);
  EXPECT_TRUE(date->hasFocus());
  EXPECT_TRUE(form->isCheckDue(form->Cod_In));

  guitest::focusByMouse(ok);
  ok->click();
  guitest::activate(view);
  EXPECT_EQ(answerer.texts, QStringList{kRefusal});
  EXPECT_EQ(form->focused(), &form->Cod_In);
  EXPECT_TRUE(code->hasFocus());
  EXPECT_FALSE(form->log.contains("Click:CmdOk")) << form->log.join(' ').toStdString();

  // Typed and emptied, the box refuses as it is left, and the person stays there.
  guitest::typeText(code, "x");
  guitest::typeKey(code, Qt::Key_Backspace, "\b");
  ASSERT_FALSE(form->Cod_In.isProposed());
  guitest::typeKey(code, Qt::Key_Tab, QStringLiteral("\t"));
  guitest::activate(view);
  EXPECT_EQ(answerer.texts, (QStringList{kRefusal, kRefusal}));
  EXPECT_EQ(form->focused(), &form->Cod_In);
  EXPECT_TRUE(code->hasFocus());

  // A code typed in passes as it is left, and the button does its job.
  guitest::typeText(code, "rossi");
  guitest::focusByMouse(ok);
  ok->click();
  EXPECT_EQ(answerer.texts.size(), 2);
  EXPECT_TRUE(form->log.contains("Click:CmdOk")) << form->log.join(' ').toStdString();
}

}  // namespace
