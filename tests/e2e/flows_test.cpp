// The suite as a school office uses it: started on a virtual display with a fresh home, driven by
// X input events, each step checked by what the suite shows or writes.
#include "e2e/demo_seed.h"
#include "e2e/desktop.h"
#include "e2e/flow.h"
#include "support/cartella_openpyxl.h"
#include "voved/demo.h"
#include "voved/demo_aree.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace e2e {

namespace {

const QString kServices = QStringLiteral("Dati in Stampa da Servizi");
const QString kStudents = QStringLiteral("STAMPE PARAMETRICHE ALUNNI-TUTORI-CURRICOLO-ISCRIZIONI");
const QString kPayroll = QStringLiteral("STAMPE PARAMETRICHE DA AREA RETRIBUZIONI");
const QString kBudget = QStringLiteral("STAMPE DI CONTROLLO SU USCITE DI BILANCIO");
const QString kDocuments = QStringLiteral("STAMPA DOCUMENTI DA AREA PERSONALE");
const QString kSchoolDocuments = QStringLiteral("STAMPE PARAMETRICHE DOCUMENTI SCOLASTICI");
const QString kReturns = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");
const QString kAccessoryReturn = QStringLiteral("GENERAZIONE RILEVAZIONE DMA DA COMPENSI ACCESSORI");
const QString kDocumentSettings = QStringLiteral("Parametri per la Gestione dei Documenti");
const QString kSlips = QStringLiteral("STAMPE PARAMETRICHE DA MANDATI DI PAGAMENTO");
const QString kBudgetDocuments = QStringLiteral("STAMPE PARAMETRICHE DA AREA NUOVO BILANCIO");
const QString kValue = QStringLiteral("Sostituzione Parametri Dipendente");
const QString kModello770 = QStringLiteral("Gestione Mod. 770 Semplificato Anno 2013");
const QString kLinks = QStringLiteral("FUNZIONI SPECIALI DA AREA NUOVO BILANCIO");
const QString kWrongLogin =
    QStringLiteral("Siamo spiacenti, il nome dell'utente o la password non sono corretti");

const QStringList kLabel = {QStringLiteral("label")};
const QStringList kMonths = {
    QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
    QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
    QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
    QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};

// The month whose returns the demo made today holds, on its first day.
QDate demoReturnsMonth() {
  return voved::demo::meseDenunce(voved::opzioniDemoProgramma(QDate::currentDate()));
}

// The first calendar year of the school year under way, the year the work areas of the demo select.
int demoSchoolYear() {
  return voved::annoScolasticoDi(QDate::currentDate());
}

constexpr Screen kScreens[] = {
    {"Screen1366x768", 1366, 768, false},
    {"Screen1366x768WindowManager", 1366, 768, true},
    {"Screen1920x1080", 1920, 1080, false},
    {"Screen1920x1080WindowManager", 1920, 1080, true},
};

// The suite on a desktop of its own; the screen comes from the test's parameters.
class SuiteFixture : public FlowTest {
 protected:
  // Every table of a SQLite file with its rows, one text per table.
  static std::map<QString, QString> tablesOf(const QString& file) {
    std::map<QString, QString> tables;
    const QString connection = QStringLiteral("e2e_tables");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
      db.setDatabaseName(file);
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
      EXPECT_TRUE(db.open()) << file.toStdString();
      QSqlQuery names(db);
      names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
      QStringList list;
      while (names.next()) list << names.value(0).toString();
      for (const QString& table : list) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        const int columns = rows.record().count();
        QString text;
        while (rows.next()) {
          for (int c = 0; c < columns; ++c) text += rows.value(c).toString() + QLatin1Char('|');
          text += QLatin1Char('\n');
        }
        tables[table] = text;
      }
    }
    QSqlDatabase::removeDatabase(connection);
    return tables;
  }

  // The demo the other flows start on is the one the suite made itself on this first start: the
  // same files with the same bytes, the same tables with the same rows (the suite adds its password
  // table on the first start, whichever demo it finds).
  void expectTheDemoMadeBeforeIsTheSuitesOwn() {
    const QDir made(demoMadeToday());
    const QDir own(QDir(d().home()).filePath(QStringLiteral(".local/share/BrondalReport")));
    QDirIterator files(made.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int compared = 0;
    while (files.hasNext()) {
      const QString file = made.relativeFilePath(files.next());
      ++compared;
      QFile a(made.filePath(file)), b(own.filePath(file));
      ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << "the suite did not make " << file.toStdString();
      ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << file.toStdString();
      if (file != QLatin1String("demo/voved.db")) {
        EXPECT_TRUE(a.readAll() == b.readAll()) << file.toStdString() << " differs";
      }
    }
    EXPECT_GT(compared, 1);
    const std::map<QString, QString> before = tablesOf(made.filePath(QStringLiteral("demo/voved.db")));
    std::map<QString, QString> suites = tablesOf(own.filePath(QStringLiteral("demo/voved.db")));
    for (auto it = suites.begin(); it != suites.end();)
      it = it->first.startsWith(QLatin1String("tb_usr_pw_")) && !before.count(it->first) ? suites.erase(it) : ++it;
    EXPECT_GT(before.size(), 10u);
    QStringList differ;
    for (const auto& [table, rows] : before)
      if (!suites.count(table) || suites.at(table) != rows) differ << table;
    for (const auto& [table, rows] : suites)
      if (!before.count(table)) differ << table;
    EXPECT_TRUE(differ.isEmpty()) << "the demo made before differs from the suite's own in the tables "
                                  << differ.join(QStringLiteral(", ")).toStdString();
  }

  // A picture the test took shows the window as a person sees it: its area did not come out black.
  void expectPainted(const QString& picture, const QString& window) {
    const Tree t = d().waitForWindow(window);
    const QRect area = t.nodes()[std::size_t(t.window(window))].area;
    const QImage image(QDir(flow_.results()).filePath(picture + QStringLiteral(".png")));
    ASSERT_FALSE(image.isNull()) << picture.toStdString();
    const QRect shown = area & image.rect();
    int black = 0, all = 0;
    for (int y = shown.top(); y <= shown.bottom(); y += 4)
      for (int x = shown.left(); x <= shown.right(); x += 4) {
        ++all;
        if ((image.pixel(x, y) & 0xFFFFFFu) == 0) ++black;
      }
    EXPECT_GT(all, 0) << "the window \"" << window.toStdString() << "\" is not on the screen";
    EXPECT_LT(black * 2, all) << "the picture " << picture.toStdString() << " shows the window \""
                              << window.toStdString() << "\" black";
  }

  // First start on a fresh home: the administrator's password is asked for before anything else.
  void startAndSetPassword(Demo demo = Demo::MadeBefore) {
    d().startSuite(demo);
    setTheAdministratorsPasswordOfAdmin();
    EXPECT_TRUE(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("Ultimo_Utente")).isEmpty());
  }

  // The administrator's password, asked for on a database that has none yet for the user ADMIN,
  // set; then the main window.
  void setTheAdministratorsPasswordOfAdmin() {
    const Tree t = d().waitForWindow(kPasswordDialog);
    const int w = t.window(kPasswordDialog);
    ASSERT_GE(t.find(w, kText, QStringLiteral("Utente")), 0);
    EXPECT_EQ(t.nodes()[std::size_t(t.find(w, kText, QStringLiteral("Utente")))].text,
              QStringLiteral("ADMIN"));
    setTheAdministratorsPassword();
  }

  // The suite ended as a person ends it ("USCITA" on the menu bar, its question answered Yes) and
  // started again in the same home on a fresh demo database: a second installation of the demo,
  // which finds the files the first one wrote where it wrote them. Its administrator has no password
  // yet; the printer chosen and the other local settings stay.
  void startAgainOnASecondDemo() {
    const QString main = waitForMainWindow();
    d().click(main, {QStringLiteral("menu item")}, QStringLiteral("USCITA"));
    const QString question = QStringLiteral("Confermi l'Uscita dal programma?");
    d().waitUntil(QStringLiteral("the question \"%1\"").arg(question), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(question);
    });
    d().click(
        main, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
        QStringLiteral("button \"Sì\" of the question"));
    d().waitForSuiteEnd();
    d().startSuite(Demo::FreshDatabase);
    setTheAdministratorsPasswordOfAdmin();
  }

  // A window from the menu on a later start: the login first, the printer being chosen already.
  void openWindowAgain(const QString& menu, const QString& entry, const QString& title) {
    logInFromTheMenu(menu, entry);
    d().waitForWindow(title);
  }

  // Answers every message box of a job with its default button up to the one holding `end`, which
  // it answers too and gives. On the way only the job's own questions may come, those holding one of
  // `asks`; they are counted in `asked`. Any other box (a warning of the run) fails the flow.
  QString answerTheJobUntil(const QString& end, const QStringList& asks = {}, int* asked = nullptr) {
    for (int shown = 0; shown < 2000; ++shown) {
      const Tree t = d().waitUntil(QStringLiteral("a message of the job"),
                                   [](const Tree& now) { return now.messageBox() >= 0; });
      const QString said = t.labels(t.messageBox());
      const bool question =
          std::any_of(asks.begin(), asks.end(), [&](const QString& part) { return said.contains(part); });
      EXPECT_TRUE(question || said.contains(end))
          << "a message the job does not give: " << said.toStdString();
      if (question && asked != nullptr) ++*asked;
      d().answerTheMessageBox(t);
      if (!question && said.contains(end)) return said;
    }
    ADD_FAILURE() << "the job did not end with \"" << end.toStdString() << "\"";
    return {};
  }

  // The exchange logs "Segnalazioni.Log" under the home folder, less the sample set's.
  QStringList runLogs() {
    QStringList logs;
    for (const QString& file : filesNamed(d().home(), QStringLiteral("Segnalazioni.Log"), QDir::Hidden))
      if (!file.contains(QStringLiteral("ESEMPIO"))) logs << file;
    return logs;
  }

  // A print window from the menu, logging in on the way; a fresh home has no printer chosen yet,
  // so the first print window asks for one, and the one proposed is taken.
  void openPrintWindow(const QString& menu, const QString& entry, const QString& title) {
    logInFromTheMenu(menu, entry);
    EXPECT_EQ(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("Ultimo_Utente")),
              QStringLiteral("ADMIN"));
    takeTheProposedPrinter();
    d().waitForWindow(title);
  }

  // The document settings' folders of templates and of documents written, under the home, typed
  // over what the window proposes; gives the two, each with its closing slash.
  std::pair<QString, QString> typeDocumentFolders() {
    const QString templates = QDir(d().home()).filePath(QStringLiteral("modelli")) + QLatin1Char('/');
    const QString documents = QDir(d().home()).filePath(QStringLiteral("documenti")) + QLatin1Char('/');
    d().click(kDocumentSettings, kText, QStringLiteral("Path dei Files Immagine:"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(templates);
    d().click(kDocumentSettings, kText, QStringLiteral("Path dei Files Generati:"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(documents);
    return {templates, documents};
  }

  // The IBAN calculator from the utilities menu, on a fresh home; gives its title.
  QString openIbanCalculator() {
    startAndSetPassword();
    const QString calculator = QStringLiteral("Calcolo codici IBAN BBAN");
    logInFromTheMenu(QStringLiteral("UTILITA'"), QStringLiteral("Calcolo Codici IBAN BBAN"));
    d().waitForWindow(calculator);
    return calculator;
  }

  // A budget document window from the menu: a fresh home has no document settings, so the window
  // asks for its folders and its word processor first, then for the printer. Gives the documents
  // folder.
  QString openBudgetDocuments(const QString& entry) {
    logInFromTheMenu(QStringLiteral("BILANCIO"), entry);
    d().waitForWindow(kDocumentSettings);
    const auto [templates, documents] = typeDocumentFolders();
    // The budget's page proposes no word processor.
    d().click(kDocumentSettings, kText, QStringLiteral("Editor per Files RTF:"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(QStringLiteral("lowriter"));
    d().click(kDocumentSettings, kButton, QStringLiteral("Ok"));
    d().waitForWindowGone(kDocumentSettings);
    takeTheProposedPrinter();
    return documents;
  }

  // After OK of a document window: the document written and, as no word processor is installed,
  // the message that says so closed; any other message fails the test.
  void waitForTheDocument(const QString& window, const QString& document) {
    const Tree after = d().waitUntil(QStringLiteral("the document written"), [&](const Tree& now) {
      return now.messageBox() >= 0 || QFileInfo(document).isFile();
    });
    if (after.messageBox() >= 0) {
      EXPECT_TRUE(after.labels(after.messageBox()).contains(QStringLiteral("editor")))
          << after.labels(after.messageBox()).toStdString();
      d().key(QStringLiteral("Return"));
      d().waitUntil(QStringLiteral("the message closed"),
                    [](const Tree& now) { return now.messageBox() < 0; });
    }
    d().waitForWindow(window);
  }

  void openStaffWindow() {
    openPrintWindow(QStringLiteral("PERSONALE"), QStringLiteral("Stampe Parametriche da Personale"), kStaff);
  }

  // Runs the print of a window to the preview, pages to the last page and closes the preview.
  void previewToTheLastPage(const QString& window, const QString& expected) {
    choose(window, QStringLiteral("Video"));
    d().click(window, kButton, QStringLiteral("OK"));
    thePreviewToItsLastPage(window, expected);
  }

  // The preview of a run already started from `window`: once the run has ended, `expected` on its first
  // page, then the last page, then "Fine" back to the window. Gives the texts of the first and the last
  // page.
  std::pair<QString, QString> thePreviewToItsLastPage(const QString& window, const QString& expected) {
    d().waitForWindow(kPreview);
    // A long run shows its preview while it goes on; it can be printed once the run has ended.
    Tree t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
      const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
      return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
    });
    d().screenshot(QStringLiteral("preview"));
    const QRegularExpression pages(QStringLiteral("^Pagina 1 di (\\d+)$"));
    const QRegularExpressionMatch first = pages.match(pageLabel(t));
    EXPECT_TRUE(first.hasMatch()) << "page label: " << pageLabel(t).toStdString();
    if (!first.hasMatch()) return {};
    const QString firstPage = previewText(t);
    EXPECT_TRUE(firstPage.contains(expected, Qt::CaseInsensitive))
        << "\"" << expected.toStdString() << "\" is missing from the first page:\n"
        << firstPage.toStdString();

    // A print of one page has nowhere to go.
    QString lastPage = firstPage;
    if (first.captured(1) != QLatin1String("1")) {
      const QString last = QStringLiteral("Pagina %1 di %1").arg(first.captured(1));
      d().click(kPreview, kButton, QStringLiteral("Ultima >>"));
      lastPage = previewText(d().waitUntil(QStringLiteral("\"%1\" in the preview").arg(last),
                                           [&](const Tree& now) { return pageLabel(now) == last; }));
    }

    d().click(kPreview, kButton, QStringLiteral("Fine"));
    d().waitForWindowGone(kPreview);
    d().waitForWindow(window);
    return {firstPage, lastPage};
  }

  // The PDF printer's run from its save dialog on: the file's name typed, the message that tells
  // where the file went and "Elaborazione terminata" closed from the keyboard; gives the file's text.
  QString saveThePdf(const QString& pdf) {
    if (!typeInTheSaveDialog(pdf)) return {};
    return pdfSavedAndRunEnded(pdf);
  }

  // The end of a PDF printer's run whose file name has been given: the message that tells where the
  // file went and "Elaborazione terminata" closed from the keyboard; gives the file's text.
  QString pdfSavedAndRunEnded(const QString& pdf) {
    const Tree told = d().waitUntil(QStringLiteral("the message that tells where the PDF was saved"),
                                    [](const Tree& now) { return now.messageBox() >= 0; });
    const int box = told.messageBox();
    const QString message = told.labels(box);
    EXPECT_TRUE(message.contains(pdf)) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Sub "))) << message.toStdString();
    // The message bears the window's caption as its title, so it is closed from the keyboard.
    d().key(QStringLiteral("Return"));
    // Then the run ends as every printer run does.
    d().waitUntil(QStringLiteral("\"Elaborazione terminata\""), [](const Tree& now) {
      return now.messageBox() >= 0 &&
             now.labels(now.messageBox()).contains(QStringLiteral("Elaborazione terminata"));
    });
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& now) { return now.messageBox() < 0; });

    return pdfText(pdf);
  }

  // The text of a PDF file, as pdftotext lays it out.
  static QString pdfText(const QString& pdf) {
    EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    EXPECT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  // Whether the first page of a PDF file lies landscape, as pdfinfo gives its size and rotation.
  static bool pdfLandscape(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.waitForFinished(60000));
    EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(said);
    EXPECT_TRUE(size.hasMatch()) << said.toStdString();
    const int rotation =
        QRegularExpression(QStringLiteral("Page rot:\\s+(\\d+)")).match(said).captured(1).toInt();
    const bool wide = size.captured(1).toDouble() > size.captured(2).toDouble();
    return wide != (rotation % 180 == 90);
  }

  // The save dialog of a run: the file's name goes in its name field, in focus when the dialog
  // opens, and Return saves. False when the dialog has no name field in focus.
  bool typeInTheSaveDialog(const QString& path) {
    QString dialog;
    const Tree focused = waitForTheSaveDialog(dialog);
    const int w = focused.window(dialog);
    int field = -1;
    for (const int box : focused.all(w, QStringLiteral("text")))
      if (focused.nodes()[std::size_t(box)].focused) field = box;
    EXPECT_GE(field, 0) << "no name field in focus in the save dialog \"" << dialog.toStdString() << "\":\n"
                        << focused.describe(w).toStdString();
    if (field < 0) return false;
    d().key(QStringLiteral("ctrl+a"));
    d().type(path);
    d().key(QStringLiteral("Return"));
    return true;
  }

  // The inventory window's origin lists: its school list and the inventory list that follows it.
  static QStringList inventoryOriginLists(const Tree& t, const QString& window) {
    static const QRegularExpression school(QStringLiteral("^\\d{4} - "));
    QStringList names;
    for (const int box : t.all(t.window(window), QStringLiteral("combo box"))) {
      const QString name = t.nodes()[std::size_t(box)].text;
      if (!names.isEmpty() || name.contains(school)) names << name;
      if (names.size() == 2) break;
    }
    return names;
  }

  // Picks the entry that begins with `prefix` (a school's code, an inventory's two digits) in origin
  // list `list` (0 the school, 1 the inventory) of the inventory window, typed into the open list.
  void pickInventoryOrigin(const QString& window, int list, const QString& prefix) {
    d().click(window, {QStringLiteral("combo box")}, inventoryOriginLists(d().waitForWindow(window), window).value(list));
    d().type(prefix);
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("\"%1\" chosen").arg(prefix), [&](const Tree& now) {
      return now.messageBox() < 0 && inventoryOriginLists(now, window).value(list).startsWith(prefix);
    });
  }

  // An attendance window from its menu entry, logging in on the way. The code-table windows have
  // a print frame, so on a fresh home they ask for a printer first.
  void openAttendanceWindow(const QString& entry, const QString& title, bool asksForAPrinter) {
    if (asksForAPrinter) {
      openPrintWindow(QStringLiteral("PRESENZE"), entry, title);
      return;
    }
    logInFromTheMenu(QStringLiteral("PRESENZE"), entry);
    d().waitForWindow(title);
  }

  // The month (0-11) chosen in the month list of the window from the keyboard: the list, found by
  // the month it shows, opened by a click, then walked from its top.
  void chooseMonth(const QString& window, int monthIndex) {
    QString shown;
    d().waitUntil(QStringLiteral("the month list of \"%1\"").arg(window), [&](const Tree& now) {
      for (const int box : now.all(now.window(window), QStringLiteral("combo box")))
        if (kMonths.contains(now.nodes()[std::size_t(box)].text)) {
          shown = now.nodes()[std::size_t(box)].text;
          return true;
        }
      return false;
    });
    const QString month = kMonths.value(monthIndex);
    if (shown == month) return;
    d().click(window, {QStringLiteral("combo box")}, shown);
    d().key(QStringLiteral("Home"));
    for (int i = 0; i < monthIndex; ++i) d().key(QStringLiteral("Down"));
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("%1 chosen").arg(month), [&](const Tree& now) {
      return now.messageBox() < 0 && now.find(now.window(window), {QStringLiteral("combo box")}, month) >= 0;
    });
  }

  // Answers the messages of a print run with Return up to its end message "Elaborazione terminata"
  // (sixty at the most), and gives their texts in the order they came.
  QStringList answerTheRunsMessages() {
    QStringList seen;
    for (int shown = 0; shown < 60; ++shown) {
      const Tree t = d().waitUntil(QStringLiteral("a message of the run"),
                                   [](const Tree& now) { return now.messageBox() >= 0; });
      const QString text = t.labels(t.messageBox());
      seen << text;
      const bool end = text.contains(QStringLiteral("Elaborazione terminata"));
      d().answerTheMessageBox(t);
      if (end) break;
    }
    return seen;
  }

  // Waits until the query finds a row in the suite's database that done accepts, and gives its
  // columns (what says which row, for the failure message).
  QVariantList waitForStored(const QString& what, const QString& sql, const QVariantList& values,
                             const std::function<bool(const QVariantList&)>& done = {}) {
    const QString file = d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base"));
    EXPECT_FALSE(file.isEmpty());
    QVariantList row;
    const QString connection = QStringLiteral("e2e_stored");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
      db.setDatabaseName(file);
      EXPECT_TRUE(db.open());
      try {
        d().waitUntil(what, [&](const Tree&) {
          QSqlQuery q(db);
          q.prepare(sql);
          for (const QVariant& v : values) q.addBindValue(v);
          if (!q.exec() || !q.next()) return false;
          row.clear();
          for (int c = 0; c < q.record().count(); ++c) row << q.value(c);
          return !done || done(row);
        });
      } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        throw;
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return row;
  }

  // Answers the messages of an exchange export with Return until the one holding `marker` (its
  // count), which it returns answered. On the way only a record without a fiscal code (told and left
  // out) and a value left Null where the record needs one (told and written empty) may come.
  // `fieldErrors`: the boxes of a field's error may come before it (the run goes on after each).
  QString answerTheExportUntil(const QString& marker, bool fieldErrors = true) {
    QString told;
    while (told.isEmpty()) {
      const Tree t = d().waitUntil(QStringLiteral("a message of the export"),
                                   [](const Tree& now) { return now.messageBox() >= 0; });
      const QString said = t.labels(t.messageBox());
      if (said.contains(marker)) told = said;
      EXPECT_TRUE(!told.isEmpty() || said.contains(QStringLiteral("non ha il Codice Fiscale")) ||
                  (fieldErrors && said.startsWith(QStringLiteral("Si è verificato un errore sul campo "))))
          << said.toStdString();
      d().answerTheMessageBox(t);
    }
    return told;
  }

  // The lines of the exchange file `name` the run wrote under the home folder (leaving out the copies
  // under a folder named `leftOut`, when given): the file ends in "|" and CR LF, and so does each line,
  // with `separators` of them.
  QList<QByteArray> exchangeLines(const QString& name, int separators, const QString& leftOut = QString()) {
    QStringList files;
    for (const QString& file : filesNamed(d().home(), name, QDir::Hidden))
      if (leftOut.isEmpty() || !file.contains(QLatin1Char('/') + leftOut + QLatin1Char('/'))) files << file;
    EXPECT_EQ(files.size(), 1) << name.toStdString();
    QList<QByteArray> all;
    if (files.size() != 1) return all;
    const QByteArray bytes = contentsOf(files.first());
    EXPECT_TRUE(bytes.endsWith("|\r\n")) << name.toStdString();
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
    for (const QByteArray& line : bytes.split('\n')) {
      if (line.isEmpty()) continue;
      EXPECT_TRUE(line.endsWith("|\r")) << line.toStdString();
      EXPECT_EQ(line.count('|'), separators) << name.toStdString() << ": " << line.toStdString();
      all << line;
    }
    return all;
  }

  // Waits until the text box `field` of `window` shows `text`, blanks around it apart.
  void waitForFieldText(const QString& window, const QString& field, const QString& text) {
    d().waitUntil(QStringLiteral("\"%1\" showing \"%2\"").arg(field, text), [&](const Tree& t) {
      return textOf(t, window, kText, field).trimmed() == text;
    });
  }

  // The line of the record picker `list` that holds `part`, chosen with OK; then `window` again.
  void pickFromTheRecordList(const QString& list, const QString& window, const QString& part) {
    d().waitForWindow(list);
    const auto item = [&part](const Tree& t, int in) {
      for (const int node : t.all(in, QStringLiteral("list item")))
        if (t.nodes()[std::size_t(node)].name.contains(part)) return node;
      return -1;
    };
    d().waitUntil(QStringLiteral("\"%1\" listed").arg(part), [&](const Tree& t) { return item(t, t.window(list)) >= 0; });
    d().click(list, item, part);
    d().click(list, kButton, QStringLiteral("OK"));
    d().waitForWindowGone(list);
    d().waitForWindow(window);
  }

  // The native folder of a folder on the demo's drive C ("BRONDAL/CU/XML" for "C:\BRONDAL\CU\XML\"),
  // as the fresh home maps it.
  QString demoFolder(const QString& onDriveC) {
    return QDir(d().home()).filePath(QStringLiteral(".local/share/BrondalReport/C/") + onDriveC);
  }
  // The NoiPA folder of the demo's central-payroll parameters.
  QString demoNoiPaFolder() { return demoFolder(QStringLiteral("BRONDAL/CU/XML")); }

  // Runs one statement on the suite's database before the flow goes on (a setting the flow needs
  // that the demo does not have); true when it ran.
  bool changeTheSuitesDatabase(const QString& sql, const QVariantList& values = {}) {
    const QString file = d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base"));
    EXPECT_FALSE(file.isEmpty());
    if (file.isEmpty()) return false;
    bool done = false;
    const QString connection = QStringLiteral("e2e_change");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
      db.setDatabaseName(file);
      EXPECT_TRUE(db.open()) << file.toStdString();
      QSqlQuery q(db);
      q.prepare(sql);
      for (const QVariant& v : values) q.addBindValue(v);
      done = q.exec();
      EXPECT_TRUE(done) << sql.toStdString() << ": " << q.lastError().text().toStdString();
      q.finish();
      db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
  }

  // The time of day "hh:mm" of a stored time column, empty for Null.
  static QString timeOf(const QVariant& v) {
    if (v.isNull()) return {};
    const QString text =
        v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate) : v.toString();
    return QRegularExpression(QStringLiteral("(\\d\\d:\\d\\d)")).match(text).captured(1);
  }

  // Waits for the message box that says text, then closes it with Return; gives its whole text.
  QString answerMessage(const QString& text) {
    const Tree t = d().waitUntil(QStringLiteral("the message \"%1\"").arg(text), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(text);
    });
    const QString said = t.labels(t.messageBox());
    d().answerTheMessageBox(t);
    return said;
  }

  // The same for a question, answered No (Escape).
  QString declineMessage(const QString& text) {
    const Tree t = d().waitUntil(QStringLiteral("the question \"%1\"").arg(text), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(text);
    });
    const QString said = t.labels(t.messageBox());
    d().key(QStringLiteral("Escape"));
    d().waitUntil(QStringLiteral("the question closed"), [&](const Tree& now) {
      return now.messageBox() < 0 || now.labels(now.messageBox()) != said;
    });
    return said;
  }

  // The first print of the list "Tipo Stampa" of the budget window, picked again from its drop-down
  // list with the keyboard. The list bears the name of the print it shows.
  // `before` sets what else the run needs, just before "OK".
  QString payrollRegisterOnThePdfPrinter(int position, const QString& print, const QString& file,
                                         const std::function<void()>& before = {});

  // The last entry of "Ist. Liquidatore" of the payroll window: every paying school.
  void chooseEveryPayingSchool() {
    const QRegularExpression school(QStringLiteral("^\\d{4} - "));
    QString current;
    d().waitUntil(QStringLiteral("the list of the paying schools"), [&](const Tree& now) {
      for (const int box : now.all(now.window(kPayroll), QStringLiteral("combo box")))
        if (now.nodes()[std::size_t(box)].text.contains(school)) {
          current = now.nodes()[std::size_t(box)].text;
          return true;
        }
      return false;
    });
    d().click(kPayroll, {QStringLiteral("combo box")}, current);
    d().key(QStringLiteral("End"));
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("every paying school chosen"), [&](const Tree& now) {
      return now.messageBox() < 0 &&
             now.find(now.window(kPayroll), {QStringLiteral("combo box")}, current) < 0;
    });
  }

  void chooseTheFirstBudgetPrint() {
    const QString first = QStringLiteral("001 - ELENCO IMPEGNI");
    d().click(kBudget, {QStringLiteral("combo box")}, first);
    d().key(QStringLiteral("Home"));
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("\"%1\" chosen").arg(first), [&](const Tree& now) {
      return now.messageBox() < 0 && now.find(now.window(kBudget), {QStringLiteral("combo box")}, first) >= 0;
    });
  }

  // A member of a zip file, as unzip gives it.
  static QByteArray unzipped(const QString& zip, const QString& member) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    EXPECT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << member.toStdString() << ": " << unzip.readAllStandardError().toStdString();
    return unzip.readAllStandardOutput();
  }

  static QByteArray xmllint(const QByteArray& xml, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), arguments + QStringList{QStringLiteral("-")});
    lint.write(xml);
    lint.closeWriteChannel();
    EXPECT_TRUE(lint.waitForFinished(60000));
    if (exitCode != nullptr) *exitCode = lint.exitCode();
    return lint.readAllStandardOutput() + lint.readAllStandardError();
  }

  static bool wellFormed(const QByteArray& xml) {
    int code = -1;
    const QByteArray said = xmllint(xml, {QStringLiteral("--noout")}, &code);
    EXPECT_EQ(code, 0) << said.toStdString();
    return code == 0 && !xml.isEmpty();
  }

  // The value of an XPath expression over the document.
  static QString xpath(const QByteArray& xml, const QString& expression) {
    return QString::fromUtf8(xmllint(xml, {QStringLiteral("--xpath"), expression})).trimmed();
  }

  // A workbook a print wrote: its first sheet and its shared texts in their order (a text cell holds
  // the index of its text).
  struct Workbook {
    QByteArray sheet;
    QStringList texts;
    // The reference ("C1") of the first cell holding `text`, or "".
    QString cellOf(const QString& text) const {
      const qsizetype index = texts.indexOf(text);
      if (index < 0) return QString();
      return xpath(sheet, QStringLiteral("string(//*[local-name()='c'][@t='s'][*[local-name()='v']='%1']/@r)").arg(index));
    }
  };

  // A print to a workbook, its run started: the name proposed is the print's own, `prefix` and the
  // date, as a workbook; it is saved as `file` in the home folder and the end message answered. The
  // workbook is whole and the text file it was made from gone; an empty sheet after a failed check.
  Workbook saveThePrintAsTheWorkbook(const QString& prefix, const QString& file) {
    d().waitUntil(QStringLiteral("the workbook's name proposed"), [&](const Tree& now) {
      for (const Node& n : now.nodes())
        if (n.showing && n.focused && n.role == QLatin1String("text") && n.text.startsWith(prefix) &&
            n.text.endsWith(QLatin1String(".xlsx")))
          return true;
      return false;
    });
    const QString workbook = QDir(d().home()).filePath(file + QStringLiteral(".xlsx"));
    Workbook book;
    if (!typeInTheSaveDialog(workbook)) {
      ADD_FAILURE() << "no name field in the save dialog";
      return book;
    }
    answerMessage(QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(QFileInfo(workbook).isFile()) << workbook.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(d().home()).filePath(file + QStringLiteral(".txt"))));
    const QByteArray sheet = unzipped(workbook, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray strings = unzipped(workbook, QStringLiteral("xl/sharedStrings.xml"));
    if (!wellFormed(sheet) || !wellFormed(strings)) {
      ADD_FAILURE() << "the workbook " << workbook.toStdString() << " is not whole";
      return book;
    }
    book.sheet = sheet;
    static const QRegularExpression item(QStringLiteral("<si>\\s*<t[^>]*>([^<]*)</t>\\s*</si>"));
    for (auto m = item.globalMatch(QString::fromUtf8(strings)); m.hasNext();) book.texts << m.next().captured(1);
    return book;
  }

  // The school documents window on a fresh home, from its menu: the document settings it asks for
  // first get the folders of templates and documents under the home, with `extraTemplates` (empty
  // files) in the templates folder beside the shipped ones. Gives the documents folder.
  QString openSchoolDocuments(const QStringList& extraTemplates = {}) {
    logInFromTheMenu(QStringLiteral("ALUNNI"), QStringLiteral("Stampa Documenti Scolastici"));
    // A fresh home has no document settings: the window asks for its folders first.
    d().waitForWindow(kDocumentSettings);
    const auto [templates, documents] = typeDocumentFolders();
    QDir().mkpath(templates);
    for (const QString& name : extraTemplates) {
      QFile file(templates + name);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    // The student documents also take text templates, each with its editor.
    const std::pair<const char*, const char*> others[] = {{"Estensione dei Files testo", ".TXT"},
                                                          {"Editor per Files di Testo:", "gedit"},
                                                          {"Editor per Files RTF:", "libreoffice"}};
    for (const auto& [field, value] : others) {
      d().click(kDocumentSettings, kText, QString::fromUtf8(field));
      d().key(QStringLiteral("ctrl+a"));
      d().type(QString::fromUtf8(value));
    }
    d().click(kDocumentSettings, kButton, QStringLiteral("Ok"));
    d().waitForWindowGone(kDocumentSettings);
    takeTheProposedPrinter();
    d().waitForWindow(kSchoolDocuments);
    d().screenshot(QStringLiteral("school-documents-window"));
    return documents;
  }

  // The list of the templates of the school documents window, or -1.
  static int schoolTemplateList(const Tree& t, int w) {
    const QString frame = QStringLiteral("Scelta del file Immagine della stampa");
    int panel = -1;
    for (std::size_t i = 0; i < t.nodes().size(); ++i)
      if (t.nodes()[i].showing && t.nodes()[i].role == QLatin1String("panel") && t.nodes()[i].name == frame &&
          t.inside(int(i), w))
        panel = int(i);
    if (panel < 0) return -1;
    for (const int box : t.all(w, QStringLiteral("combo box")))
      if (t.inside(box, panel)) return box;
    return -1;
  }

  // Picks the template `name` in its list of the school documents window from the keyboard.
  void pickSchoolTemplate(const QString& name) {
    d().click(kSchoolDocuments, schoolTemplateList, QStringLiteral("the list of the templates"));
    d().type(QFileInfo(name).completeBaseName());
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("\"%1\" chosen").arg(name), [&](const Tree& now) {
      const int w = now.window(kSchoolDocuments);
      const int list = schoolTemplateList(now, w);
      return now.messageBox() < 0 && list >= 0 && now.nodes()[std::size_t(list)].text == name;
    });
  }

  // The text of the control of the window with this role and name, or a null string.
  static QString textOf(const Tree& t, const QString& window, const QStringList& roles, const QString& name) {
    const int node = t.find(t.window(window), roles, name);
    return node < 0 ? QString() : t.nodes()[std::size_t(node)].text;
  }

  // The monthly returns' parameters, as their dialog writes them, of the years around that of the
  // demo's returns which the settings do not hold yet, their generated files under `folder`.
  void writeReturnsParameters(const QString& folder) {
    QDir().mkpath(folder);
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    const int year = demoReturnsMonth().year();
    for (int y = year - 2; y <= year + 1; ++y)
      if (d().setting(QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA %1").arg(y),
                      QStringLiteral("Parametri_"))
              .isEmpty())
        settings.write(QStringLiteral("\r\n[PARAMETRI PROCEDURA DM10/M GLA %1]\r\n"
                                      "Parametri_=0001      0001      0002      0002      \r\n"
                                      "Comp_Ordin=54000123455400111013A              FT01PT01\r\n"
                                      "Path_Files=%2\r\n"
                                      "Codice_Ateco=853100\r\n")
                           .arg(y)
                           .arg(folder)
                           .toUtf8());
  }

  // The month and year of the demo's returns chosen in a returns window: the window opens on the
  // year its work area selects, the first of the school year, and proposes the month before the
  // current one but in January, when it proposes January itself.
  void chooseTheDemosReturnsMonth(const QString& window) {
    const QString year = QString::number(demoReturnsMonth().year());
    d().waitUntil(QStringLiteral("the year of \"%1\"").arg(window), [&](const Tree& t) {
      return !textOf(t, window, kText, QStringLiteral("Anno :")).isEmpty();
    });
    if (textOf(d().tree(), window, kText, QStringLiteral("Anno :")) != year) {
      d().click(window, kText, QStringLiteral("Anno :"));
      d().key(QStringLiteral("ctrl+a"));
      d().type(year);
      d().key(QStringLiteral("Tab"));
      d().waitUntil(QStringLiteral("the year %1").arg(year), [&](const Tree& t) {
        return t.messageBox() < 0 && textOf(t, window, kText, QStringLiteral("Anno :")) == year;
      });
    }
    chooseMonth(window, demoReturnsMonth().month() - 1);
  }

  // The monthly returns window on the demo, opened from its menu with the parameters of the years it
  // may select, their generated files under `folder`, on the month of the demo's returns, which it
  // gives.
  QDate openMonthlyReturns(const QString& folder, const QString& accessoryPosition = {}) {
    writeReturnsParameters(folder);
    if (!accessoryPosition.isEmpty())
      setSetting(QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA %1").arg(demoReturnsMonth().year()),
                 QStringLiteral("Comp_Acces"), accessoryPosition);
    openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                    QStringLiteral("Generazione Denunce Mensili UniEmens INPS e DMA INPDAP"), kReturns);
    chooseTheDemosReturnsMonth(kReturns);
    return demoReturnsMonth();
  }

  // The monthly returns window closed with its "Fine"; with `preview`, the preview of its listing
  // first.
  void closeMonthlyReturns(bool preview = false) {
    if (preview) {
      d().click(kPreview, kButton, QStringLiteral("Fine"));
      d().waitForWindowGone(kPreview);
      d().waitForWindow(kReturns);
    }
    d().click(kReturns, kButton, QStringLiteral("Fine"));
    d().waitForWindowGone(kReturns);
  }

  // The key of the section of the settings file set to the value, in place of the one it had.
  void setSetting(const QString& section, const QString& key, const QString& value) {
    QFile file(d().settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    const qsizetype at = lines.indexOf(header);
    ASSERT_GE(at, 0) << header.toStdString();
    qsizetype end = at + 1;
    while (end < lines.size() && !lines[end].startsWith(QLatin1Char('['))) ++end;
    for (qsizetype i = end - 1; i > at; --i)
      if (lines[i].startsWith(key + QLatin1Char('='))) lines.removeAt(i);
    lines.insert(at + 1, key + QLatin1Char('=') + value);
    file.resize(0);
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
  }

  // The monthly returns limited to the employees of this surname.
  void limitToSurname(const QString& surname) {
    d().click(kReturns, kText, QStringLiteral("Da Cognome Dipendente"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(surname);
    d().click(kReturns, kText, QStringLiteral("A   Cognome Dipendente"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(surname + QLatin1Char('Z'));
    d().key(QStringLiteral("Tab"));
  }

  // The preview on its last page, once its run has ended.
  Tree lastPreviewPage() {
    d().waitForWindow(kPreview);
    Tree t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
      const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
      return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
    });
    if (pageLabel(t).endsWith(QStringLiteral(" di 1"))) return t;
    d().click(kPreview, kButton, QStringLiteral("Ultima >>"));
    return d().waitUntil(QStringLiteral("the last page"), [](const Tree& now) {
      const QRegularExpressionMatch m =
          QRegularExpression(QStringLiteral("^Pagina (\\d+) di (\\d+)$")).match(pageLabel(now));
      return m.hasMatch() && m.captured(1) == m.captured(2);
    });
  }

  // A box of the window ticked (or cleared), if it was not already.
  void tick(const QString& window, const QString& box, bool on = true) {
    const Tree t = d().waitForWindow(window);
    const int node = t.find(t.window(window), kBox, box);
    if (node >= 0 && t.nodes()[std::size_t(node)].checked == on) return;
    d().click(window, kBox, box);
    d().waitUntil(QStringLiteral("\"%1\" %2 in \"%3\"").arg(box, on ? "ticked" : "cleared", window),
                  [&](const Tree& now) {
                    const int b = now.find(now.window(window), kBox, box);
                    return b >= 0 && now.nodes()[std::size_t(b)].checked == on;
                  });
  }

  // The surname of the first of the demo's employees paid accessory pay in the month.
  QString accessoryEmployee(const QDate& month) {
    return waitForStored(QStringLiteral("the demo's accessory pay"),
                         QStringLiteral("SELECT d.fs_dip_cogn FROM tb_sti_rsp_irit r JOIN tb_cnl_dip d ON "
                                        "d.fs_dip_id = r.fs_rpir_dip_id WHERE r.fs_rpir_liq_id = '0030' AND "
                                        "r.fs_rpir_anno = ? AND r.fs_rpir_mese = ? ORDER BY d.fs_dip_cogn"),
                         {QString::number(month.year()), month.toString(QStringLiteral("MM"))})
        .value(0)
        .toString();
  }

  // The records of a DM10/M file: one line of 120-character records; -1 when it is not.
  static int dm10Records(const QByteArray& bytes) {
    if (!bytes.endsWith("\r\n") || bytes.chopped(2).contains('\n') || (bytes.size() - 2) % 120 != 0)
      return -1;
    return int((bytes.size() - 2) / 120);
  }

  // A job of the monthly returns window chosen, with its "OK" on.
  void chooseReturnsJob(const QString& job) {
    choose(kReturns, job);
    d().waitUntil(QStringLiteral("OK on for %1").arg(job), [&](const Tree& t) {
      const int node = t.find(t.window(kReturns), kButton, QStringLiteral("OK"));
      return node >= 0 && t.nodes()[std::size_t(node)].enabled;
    });
  }

  // How a monthly-returns run is answered: the key for each message by its text (Return when it
  // gives none), the file of a save dialog, what is done in "Riepilogo Contributi a Debito DM10".
  struct ReturnsRunAnswers {
    std::function<QString(const QString&)> key;
    QString saveAs;
    std::function<void()> review;
    // What is typed in the "Integrazione Notizie" dialog of this title before its "Ok".
    std::function<void(const QString&)> additionalData;
    // A Cancel at the piloted question ends the scan, not the run: its end follows.
    bool cancelEndsTheScan;  // false when left out
  };

  // What a monthly-returns run showed: its messages in order and the "Integrazione Notizie" dialogs
  // answered with their "Ok", by title.
  struct ReturnsRunSeen {
    QStringList messages;
    QStringList dialogs;
    bool ended = false;  // "Elaborazione terminata" shown
  };

  // The title of the "Integrazione Notizie" dialog on the screen (its title tells the case), or empty.
  static QString additionalDataDialog(const Tree& t) {
    for (const Node& n : t.nodes())
      if (n.showing && n.name.startsWith(QLatin1String("Integrazione Notizie")) &&
          (n.role == QLatin1String("dialog") || n.role == QLatin1String("frame")))
        return n.name;
    return {};
  }

  // Clicks "OK" of the monthly returns window and answers the run up to its end: "Elaborazione
  // terminata", the preview on the screen or a message answered with Escape.
  ReturnsRunSeen runTheReturns(const ReturnsRunAnswers& answers = {}) {
    ReturnsRunSeen seen;
    d().click(kReturns, kButton, QStringLiteral("OK"));
    bool saved = answers.saveAs.isEmpty();
    for (int step = 0; step < 80; ++step) {
      QString dialog;
      const Tree t = d().waitUntil(QStringLiteral("a question of the run or its end"), [&](const Tree& now) {
        if (now.messageBox() >= 0 || now.window(kPreview) >= 0 ||
            now.window(QStringLiteral("Riepilogo Contributi a Debito DM10")) >= 0)
          return true;
        dialog = additionalDataDialog(now);
        if (!dialog.isEmpty()) return true;
        if (!saved)
          for (const Node& n : now.nodes())
            if (n.showing && (n.role == QLatin1String("file chooser") || n.role == QLatin1String("dialog")) &&
                n.name != kPrinterChoice)
              return true;
        return false;
      });
      if (t.messageBox() >= 0) {
        const QString text = t.labels(t.messageBox());
        seen.messages << text;
        const QString key = answers.key ? answers.key(text) : QString();
        d().answerTheMessageBox(t, key.isEmpty() ? QStringLiteral("Return") : key);
        if (text.contains(QStringLiteral("Elaborazione terminata"))) {
          seen.ended = true;
          return seen;
        }
        // Escape cancels the run: nothing more is asked, unless it only ends the scan.
        if (key == QLatin1String("Escape") && !answers.cancelEndsTheScan) return seen;
      } else if (t.window(kPreview) >= 0) {
        return seen;
      } else if (t.window(QStringLiteral("Riepilogo Contributi a Debito DM10")) >= 0) {
        if (answers.review) answers.review();
        d().click(QStringLiteral("Riepilogo Contributi a Debito DM10"), kButton, QStringLiteral("Ok"));
        d().waitForWindowGone(QStringLiteral("Riepilogo Contributi a Debito DM10"));
      } else if (!dialog.isEmpty()) {
        seen.dialogs << dialog;
        if (answers.additionalData) answers.additionalData(dialog);
        // The next case may open a dialog of the same title at once: it tells another employee or
        // period.
        const Tree filled = d().waitForWindow(dialog);
        const QString shown = filled.labels(filled.window(dialog));
        d().click(dialog, kButton, QStringLiteral("Ok"));
        d().waitUntil(QStringLiteral("\"%1\" answered").arg(dialog), [&](const Tree& now) {
          return additionalDataDialog(now) != dialog || now.messageBox() >= 0 ||
                 now.labels(now.window(dialog)) != shown;
        });
      } else {
        saved = true;
        if (!typeInTheSaveDialog(answers.saveAs)) return seen;
      }
    }
    ADD_FAILURE() << "the run did not end: " << seen.messages.join(QStringLiteral("\n")).toStdString();
    return seen;
  }

  // The list of the window that stands on the row of the label `label` (the label names it).
  static std::function<int(const Tree&, int)> listOnTheRowOf(const QString& label) {
    return [label](const Tree& t, int w) {
      const int at = t.find(w, {QStringLiteral("label")}, label);
      if (at < 0) return -1;
      const int row = t.nodes()[std::size_t(at)].area.center().y();
      for (const int box : t.all(w, QStringLiteral("combo box")))
        if (std::abs(t.nodes()[std::size_t(box)].area.center().y() - row) < 6) return box;
      return -1;
    };
  }

  // In the scrutiny window `win`: the list on the row of `label` opened, `typed` typed and the entry
  // that `isChosen` accepts taken (a "Prosegui ?" asked on the way declined); then the second term
  // chosen in the term list, which follows that list, and OK pressed.
  void chooseWithTheSecondTermAndOk(const QString& win, const QString& label, const QString& typed,
                                    const QString& what,
                                    const std::function<bool(const QString&)>& isChosen) {
    d().click(win, listOnTheRowOf(label), QStringLiteral("the list of ") + label);
    d().key(QStringLiteral("alt+Down"));
    d().type(typed);
    d().key(QStringLiteral("Return"));
    // Return closes the opened list; on the closed one it is the window's OK.
    const Tree chosen = d().waitUntil(what, [&](const Tree& now) {
      if (now.messageBox() >= 0) return now.labels(now.messageBox()).contains(QStringLiteral("Prosegui ?"));
      for (const int box : now.all(now.window(win), QStringLiteral("combo box")))
        if (isChosen(now.nodes()[std::size_t(box)].text)) return true;
      return false;
    });
    if (chosen.messageBox() >= 0) declineMessage(QStringLiteral("Prosegui ?"));
    d().key(QStringLiteral("Tab"));
    d().key(QStringLiteral("Down"));
    d().waitUntil(QStringLiteral("the second term chosen"), [&](const Tree& now) {
      for (const int box : now.all(now.window(win), QStringLiteral("combo box")))
        if (now.nodes()[std::size_t(box)].text.startsWith(QStringLiteral("Q2 - "))) return true;
      return false;
    });
    d().click(win, kButton, QStringLiteral("OK"));
  }

  // In the scrutiny window `win` of the class export: class 3A and the second term chosen, the run
  // confirmed, the students without a study plan skipped; gives the end message.
  QString exportTheClass3AOfTheSecondTerm(const QString& win) {
    // Class 3A and the second term, the one with the votes.
    chooseWithTheSecondTermAndOk(
        win, QStringLiteral("Classe"), QStringLiteral("3A"), QStringLiteral("class 3A chosen"),
        [](const QString& name) { return name.startsWith(QStringLiteral("3A + ")); });
    answerMessage(QStringLiteral("Fraz.Temp. <Q2 - "));
    QString said;
    for (int asked = 0; asked < 100 && !said.contains(QStringLiteral("Esportat")); ++asked) {
      const Tree t = d().waitUntil(QStringLiteral("a message of the export"),
                                   [](const Tree& now) { return now.messageBox() >= 0; });
      said = t.labels(t.messageBox());
      EXPECT_TRUE(said.contains(QStringLiteral("Esportat")) ||
                  said.contains(QStringLiteral("non ha il piano di studio")))
          << said.toStdString();
      d().answerTheMessageBox(t);
    }
    return said;
  }

  // The files under the folder whose names match the pattern.
  static QStringList filesNamed(const QString& folder, const QString& pattern, QDir::Filters also = {}) {
    QStringList files;
    for (QDirIterator it(folder, {pattern}, QDir::Files | also, QDirIterator::Subdirectories); it.hasNext();)
      files << it.next();
    files.sort();
    return files;
  }

  static QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  // A control of one of the roles whose name, less the blanks a caption may end with, is `caption`.
  static std::function<int(const Tree&, int)> captioned(const QStringList& roles, const QString& caption) {
    return [roles, caption](const Tree& t, int w) {
      for (const QString& role : roles)
        for (const int node : t.all(w, role))
          if (t.nodes()[std::size_t(node)].name.trimmed() == caption) return node;
      return -1;
    };
  }

  // A box or an option of the window, found by its caption less its final blanks, ticked or not
  // as asked, and waited for.
  void setBox(const QString& window, const QString& caption, bool ticked) {
    const auto box = captioned(kBox, caption);
    const auto state = [&](const Tree& t) {
      const int node = box(t, t.window(window));
      return node < 0 ? -1 : int(t.nodes()[std::size_t(node)].checked);
    };
    if (state(d().waitForWindow(window)) != int(ticked))
      d().click(window, box, QStringLiteral("the box \"%1\"").arg(caption));
    d().waitUntil(QStringLiteral("\"%1\" %2").arg(caption, ticked ? "ticked" : "unticked"),
                  [&](const Tree& t) { return state(t) == int(ticked); });
  }

  // The Modello 770 window from the payroll menu.
  void openTheModello770() {
    openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Gestione Modello 770 Semplificato"),
                    kModello770);
  }

  // The year 2013, whose parameters are read on leaving the field, and the institute that released
  // the CUDs, the first school of the list.
  void chooseTheYear2013AndTheInstitute() {
    d().click(kModello770, kText, QStringLiteral("Anno:"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(QStringLiteral("2013"));
    d().key(QStringLiteral("Tab"));
    d().waitUntil(QStringLiteral("the year 2013"), [&](const Tree& t) {
      const int year = t.find(t.window(kModello770), kText, QStringLiteral("Anno:"));
      return t.messageBox() < 0 && year >= 0 && t.nodes()[std::size_t(year)].text == QLatin1String("2013");
    });
    const auto school = [](const Tree& t, int w) {
      for (const int box : t.all(w, QStringLiteral("combo box")))
        if (QRegularExpression(QStringLiteral("^\\d{4} - "))
                .match(t.nodes()[std::size_t(box)].text)
                .hasMatch())
          return box;
      return -1;
    };
    d().click(kModello770, school, QStringLiteral("the school list"));
    d().key(QStringLiteral("Home"));
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the institute chosen"), [&](const Tree& t) {
      const int box = school(t, t.window(kModello770));
      return t.messageBox() < 0 && box >= 0 &&
             t.nodes()[std::size_t(box)].text.startsWith(QLatin1String("0001 - "));
    });
  }

  // The question the printer asks for lines wider than the portrait sheet, answered "Sì".
  void takeTheLandscapeSheet() {
    const QString question = QStringLiteral("Attenzione!");
    const Tree asked = d().waitForWindow(question);
    EXPECT_TRUE(asked.labels(asked.window(question)).contains(QStringLiteral("superiore a 132 caratteri")))
        << asked.labels(asked.window(question)).toStdString();
    d().click(question, kButton, QStringLiteral("Sì"));
    d().waitForWindowGone(question);
  }
};

class SuiteOnScreen : public SuiteFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen screen() const override { return GetParam(); }
};

// The ways out of the login window.
enum class Cancel { AnnullaButton, EscKey };

class LoginOnScreen : public SuiteFixture, public ::testing::WithParamInterface<std::tuple<Screen, Cancel>> {
 protected:
  Screen screen() const override { return std::get<0>(GetParam()); }
};

std::string loginName(const ::testing::TestParamInfo<std::tuple<Screen, Cancel>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == Cancel::AnnullaButton ? "_AnnullaButton" : "_EscKey");
}

TEST_P(SuiteOnScreen, FirstStartSetsThePasswordAndTheStaffPrintPreviewsEveryPage) {
  // The one flow where the suite makes its demo database itself.
  startAndSetPassword(Demo::MadeByTheSuite);
  expectTheDemoMadeBeforeIsTheSuitesOwn();
  openStaffWindow();
  d().screenshot(QStringLiteral("staff-window"));

  d().click(kStaff, kButton, QStringLiteral("Servizi"));
  d().waitForWindow(kServices);
  choose(kServices, QStringLiteral("Data Inizio serv."));
  d().click(kServices, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(kServices);
  // The staff window marks the data area as used, in the box under the services button, which
  // bears its name.
  d().waitUntil(QStringLiteral("\"Si\" under the services button"), [](const Tree& t) {
    return textOf(t, kStaff, kText, QStringLiteral("Servizi")) == QLatin1String("Si");
  });

  previewToTheLastPage(kStaff, QStringLiteral("Data Iniz."));
}

// The print date of the staff window as a person types it: a day that does not exist is refused
// where it was typed, a real one typed short is shown whole once the field is left.
TEST_P(SuiteOnScreen, TheStaffPrintDateIsCheckedAndShownWhole) {
  startAndSetPassword();
  openStaffWindow();
  const QString date = QStringLiteral("Data di Stampa");
  const auto shows = [&](const Tree& t, const QString& text) {
    const int box = t.find(t.window(kStaff), kText, date);
    return t.messageBox() < 0 && box >= 0 && t.nodes()[std::size_t(box)].text.trimmed() == text;
  };
  d().click(kStaff, kText, date);
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("310224"));
  d().key(QStringLiteral("Tab"));
  const Tree refused = d().waitUntil(QStringLiteral("\"Data non valida\""),
                                     [](const Tree& now) { return now.messageBox() >= 0; });
  EXPECT_EQ(refused.labels(refused.messageBox()), QStringLiteral("Data non valida"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the focus back in the print date"), [&](const Tree& now) {
    const int box = now.find(now.window(kStaff), kText, date);
    return now.messageBox() < 0 && box >= 0 && now.nodes()[std::size_t(box)].focused;
  });
  // The refused text stays in the box: the person selects it and types the date over it.
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("010224"));
  d().waitUntil(QStringLiteral("the date as typed"),
                [&](const Tree& now) { return shows(now, QStringLiteral("01/02/24")); });
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the date shown whole"),
                [&](const Tree& now) { return shows(now, QStringLiteral("01/02/2024")); });
}

TEST_P(LoginOnScreen, AWrongPasswordIsRefusedAndTheLoginCanStillBeCancelled) {
  startAndSetPassword();
  d().chooseMenu(QStringLiteral("PERSONALE"), QStringLiteral("Stampe Parametriche da Personale"));
  logIn(QStringLiteral("sbagliata"));
  const QString box = QStringLiteral("Brondal Report");
  const Tree t = d().waitForWindow(box);
  EXPECT_EQ(t.labels(t.window(box)), kWrongLogin);
  d().click(box, kButton, QStringLiteral("OK"));
  d().waitForWindowGone(box);
  d().waitForWindow(kLogin);

  if (std::get<1>(GetParam()) == Cancel::AnnullaButton)
    d().click(kLogin, kButton, QStringLiteral("Annulla"));
  else
    d().key(QStringLiteral("Escape"));
  d().waitForWindowGone(kLogin);
  EXPECT_LT(d().tree().window(kStaff), 0);
  EXPECT_TRUE(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("Ultimo_Utente")).isEmpty());
  waitForMainWindow();
}

// No PDF viewer is installed on the test machine: the file is written all the same, and the person
// is told where it is.
TEST_P(SuiteOnScreen, TheStaffPrintOnThePdfPrinterWritesTheFileWithoutAViewer) {
  startAndSetPassword();
  openStaffWindow();
  choose(kStaff, QStringLiteral("Stampa"));
  d().click(kStaff, kButton, QStringLiteral("OK"));
  // The lines are wider than 132 characters: the suite offers the landscape sheet.
  const QString wide = QStringLiteral("Attenzione!");
  const Tree offer = d().waitForWindow(wide);
  EXPECT_TRUE(offer.labels(offer.window(wide)).contains(QStringLiteral("superiore a 132 caratteri")))
      << offer.labels(offer.window(wide)).toStdString();
  d().click(wide, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(wide);

  const QString pdf = QDir(d().home()).filePath(QStringLiteral("elenco-personale.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Cognome"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Elenco Personale con dati anagrafici")))
      << content.toStdString();
  d().waitForWindow(kStaff);
}

// The staff print by keys alone, with the textbook window open behind it: Tab passes the boxes,
// Alt+P opens the field widths and Alt+O closes them, Alt+O runs the print on the PDF printer and
// Alt+F closes the staff window; the textbook window's keys are its own and it keeps what was typed.
TEST_P(SuiteOnScreen, TheStaffPrintIsDoneByKeysWithTheButtonsLettersAndTheWindowBehindKeepsItsState) {
  startAndSetPassword();
  const QString textbooks = QStringLiteral("STAMPA CEDOLE LIBRARIE");
  const QString town = QStringLiteral("Comune obbligato alla fornitura");
  openPrintWindow(QStringLiteral("ALUNNI"), QStringLiteral("Import Libri da AIE e Stampa Cedole Librarie "), textbooks);
  d().click(textbooks, kText, town);
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("Comune di Prova"));
  d().key(QStringLiteral("Tab"));
  QString typed;
  d().waitUntil(QStringLiteral("the town typed in the textbook window"), [&](const Tree& t) {
    typed = textOf(t, textbooks, kText, town).trimmed();
    return typed.contains(QStringLiteral("Prova"), Qt::CaseInsensitive);
  });

  d().chooseMenu(QStringLiteral("PERSONALE"), QStringLiteral("Stampe Parametriche da Personale"));
  d().waitForWindow(kStaff);
  for (int i = 0; i < 4; ++i) d().key(QStringLiteral("Tab"));
  const QString widths = QStringLiteral("Lunghezza Campi in stampa");
  d().key(QStringLiteral("alt+p"));
  d().waitForWindow(widths);
  d().key(QStringLiteral("alt+o"));
  d().waitForWindowGone(widths);
  d().waitForWindow(kStaff);

  d().key(QStringLiteral("alt+o"));
  // The lines are wider than 132 characters: the suite offers the landscape sheet.
  const QString wide = QStringLiteral("Attenzione!");
  d().waitForWindow(wide);
  d().key(QStringLiteral("Return"));
  d().waitForWindowGone(wide);
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("personale-da-tastiera.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Cognome"))) << content.toStdString();

  d().waitForWindow(kStaff);
  d().key(QStringLiteral("alt+f"));
  d().waitForWindowGone(kStaff);
  const Tree behind = d().waitForWindow(textbooks);
  EXPECT_EQ(textOf(behind, textbooks, kText, town).trimmed(), typed);
}

// The staff print to "File Excel" on the demo, as the office opens the workbook: every name as
// stored, every birth date a date in a column wide enough to show it, the whole tax code, the ids and
// phone numbers as text.
TEST_P(SuiteOnScreen, TheStaffPrintToAWorkbookShowsEveryLetterDateAndCode) {
  startAndSetPassword();
  openStaffWindow();
  choose(kStaff, QStringLiteral("File Excel-Sep.Ca."));
  d().click(kStaff, kButton, QStringLiteral("OK"));
  const Workbook book =
      saveThePrintAsTheWorkbook(QStringLiteral("Stampa_Dipendenti_"), QStringLiteral("personale"));
  ASSERT_FALSE(book.sheet.isEmpty());
  QString error;
  const std::optional<support::Foglio_Openpyxl> sheet =
      support::leggiConOpenpyxl(QDir(d().home()).filePath(QStringLiteral("personale.xlsx")), &error);
  ASSERT_TRUE(sheet) << "python3-openpyxl: " << error.toStdString();
  EXPECT_EQ(support::problemiColonne(*sheet), QStringList());
  EXPECT_TRUE(sheet->testi().contains(QStringLiteral("ȘTEFĂNESCU")))
      << sheet->testi().join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(sheet->testi().contains(QStringLiteral("ȘTEFANIA")));
  const auto column = [&](const QString& start) {
    for (auto it = sheet->righe.value(1).cbegin(); it != sheet->righe.value(1).cend(); ++it)
      if (it->valore.startsWith(start)) return it.key();
    return 0;
  };
  const int birth = column(QStringLiteral("Data di Na"));
  const int taxCode = column(QStringLiteral("Codice Fisc"));
  const int id = column(QStringLiteral("Id D"));
  ASSERT_GT(birth * taxCode * id, 0);
  EXPECT_EQ(sheet->tipi(birth), QSet<QChar>{QLatin1Char('d')});
  EXPECT_GE(sheet->larghezze.value(birth), 10);
  EXPECT_EQ(sheet->tipi(taxCode), QSet<QChar>{QLatin1Char('s')});
  EXPECT_GE(sheet->larghezze.value(taxCode), 17);
  EXPECT_EQ(sheet->tipi(id), QSet<QChar>{QLatin1Char('s')});
  d().waitForWindow(kStaff);
}

TEST_P(SuiteOnScreen, TheStudentPrintPreviewsEveryPage) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("ALUNNI"), QStringLiteral("Stampe Parametriche Area Alunni"), kStudents);
  d().screenshot(QStringLiteral("student-window"));
  choose(kStudents, QStringLiteral("Cognome"));
  previewToTheLastPage(kStudents, QStringLiteral("Cognome"));
}

TEST_P(SuiteOnScreen, TheWarehousePrintPreviewsTheArticlesOfTheSeat) {
  startAndSetPassword();
  const QString warehouse = QStringLiteral("STAMPE PARAMETRICE DA AREA MAGAZZINO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Magazzino"), warehouse);
  d().screenshot(QStringLiteral("warehouse-window"));
  previewToTheLastPage(warehouse, QStringLiteral("Quaderni a righe"));
}

// The textbook vouchers of the seat's class 1A to the preview, paged to the last page: the demo's
// adoptions on every voucher, numbered from the first.
TEST_P(SuiteOnScreen, TheTextbookVouchersOfAClassPreviewEveryPage) {
  startAndSetPassword();
  const QString textbooks = QStringLiteral("STAMPA CEDOLE LIBRARIE");
  openPrintWindow(QStringLiteral("ALUNNI"), QStringLiteral("Import Libri da AIE e Stampa Cedole Librarie "), textbooks);
  d().screenshot(QStringLiteral("textbook-window"));
  previewToTheLastPage(textbooks, QStringLiteral("CEDOLA LIBRARIA N. 0001/1"));
}

// The textbook vouchers of the seat's first class to "Stampa_Cedole.txt": every line ends CR LF,
// the vouchers are numbered on from the last one and the window shows the new last number; closed
// by its close box and opened again, the window still shows it. Then an AIE file, in the folder
// chosen with "&Parametri", is imported: its class answered with the first class, the subject the
// school does not have with the first subject; the end message comes and the adoptions are in the
// database.
TEST_P(SuiteOnScreen, TheTextbookVouchersGoToAFileKeepTheirNumberAndAnAieFileIsImported) {
  startAndSetPassword();
  const QString textbooks = QStringLiteral("STAMPA CEDOLE LIBRARIE");
  const QString entry = QStringLiteral("Import Libri da AIE e Stampa Cedole Librarie ");
  openPrintWindow(QStringLiteral("ALUNNI"), entry, textbooks);
  const auto lastNumber = [&](const Tree& t) {
    const int box = t.find(t.window(textbooks), kText, QStringLiteral("N.ro ultima cedola stampata"));
    return box < 0 ? -1 : t.nodes()[std::size_t(box)].text.trimmed().toInt();
  };
  const int before = lastNumber(d().waitForWindow(textbooks));
  ASSERT_GE(before, 0);

  choose(textbooks, QStringLiteral("File"));
  d().click(textbooks, kButton, QStringLiteral("OK"));
  const QString vouchers = QDir(d().home()).filePath(QStringLiteral("Stampa_Cedole.txt"));
  ASSERT_TRUE(typeInTheSaveDialog(vouchers));
  answerMessage(QStringLiteral("Elaborazione terminata"));
  const QByteArray all = contentsOf(vouchers);
  ASSERT_TRUE(all.endsWith("\r\n")) << all.right(200).toStdString();
  EXPECT_EQ(all.count("\r\n"), all.count('\n'));
  // Windows-1252 text: none of the five bytes that code has no character for.
  for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) EXPECT_FALSE(all.contains(undefined));
  QList<int> numbers;
  const QRegularExpression voucher(QStringLiteral("CEDOLA LIBRARIA N\\. (\\d{4})/1"));
  for (auto m = voucher.globalMatch(QString::fromLatin1(all)); m.hasNext();) numbers << m.next().captured(1).toInt();
  ASSERT_FALSE(numbers.isEmpty()) << all.left(2000).toStdString();
  for (int i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], before + 1 + i);
  const int last = before + int(numbers.size());
  d().waitUntil(QStringLiteral("the last voucher number in the window"),
                [&](const Tree& now) { return lastNumber(now) == last; });

  // The close box: the window goes without its "&Fine", and keeps the number all the same.
  d().click(textbooks, kText, QStringLiteral("N.ro ultima cedola stampata"));
  d().key(QStringLiteral("ctrl+w"));
  d().waitForWindowGone(textbooks);
  d().chooseMenu(QStringLiteral("ALUNNI"), entry);
  EXPECT_EQ(lastNumber(d().waitForWindow(textbooks)), last);

  // The AIE folder, with a file of two adoptions of one class in it, as the AIE site gives them.
  const QString folder = QDir(d().home()).filePath(QStringLiteral("libri_testo"));
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QFile aie(QDir(folder).filePath(QStringLiteral("adozioni.txt")));
    ASSERT_TRUE(aie.open(QIODevice::WriteOnly));
    aie.write("COD. MIN.LE\tANNO\tSEZ\tTIPO\tMATERIA\tCODICE\tAUTORI\tTITOLO\tSOTTOTITOLO\tVOL\tEDITORE\t"
              "PREZZO\tNUOVA ADOZ\tDA ACQUIST\tCONSIGLIATO\r\n"
              "PGMM812011\t1\tA\tSECONDARIA I GRADO\tITALIANO\t9788800000011\tROSSI MARIO\t"
              "L'ALBERO DELLE PAROLE\t\t1\tZANICHELLI\t12,50\tS\tS\tN\r\n"
              "PGMM812011\t1\tA\tSECONDARIA I GRADO\tINGLESE\t9788800000033\tVERDI\tENGLISH TODAY\t\t1\t"
              "OXFORD\t\tS\tN\tS\r\n");
  }
  const QString settings = QStringLiteral("Parametri per la Gestione dei Documenti");
  d().click(textbooks, kButton, QStringLiteral("Parametri"));
  d().waitForWindow(settings);
  d().click(settings, kText, QStringLiteral("Path dei Files Libri di Testo:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(folder + QLatin1Char('/'));
  d().click(settings, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(settings);

  choose(textbooks, QStringLiteral("Importa Libri da AIE"));
  // The first entry of a drop-down list of the window that shows no entry yet (the file list's is
  // empty), picked from the keyboard in the list opened by the click. A list left without a choice
  // is told by the next step's message.
  const auto firstEntry = [&](const QString& window, const QString& list) {
    d().click(window, {QStringLiteral("combo box")}, list);
    d().key(QStringLiteral("Down"));
    d().key(QStringLiteral("Return"));
  };
  firstEntry(textbooks, QStringLiteral("File Origine:"));
  d().click(textbooks, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  // In the file's order: its class 1A, then its subject INGLESE, which the school does not have
  // under that name (ITALIANO it has).
  const QString mapping = QStringLiteral("Scelta CLassi e Materie ");
  // Both questions come in a dialog of the same title, the second as soon as the first has closed.
  for (const auto& [origin, list] :
       {std::pair{QStringLiteral("1A - SECONDARIA I GRADO"), QStringLiteral("Classe Destinazione su Voved")},
        std::pair{QStringLiteral("INGLESE"), QStringLiteral("Materia di  Destinazione su Voved")}}) {
    d().waitUntil(QStringLiteral("the dialog for \"%1\"").arg(origin), [&](const Tree& now) {
      const int w = now.window(mapping);
      return w >= 0 && now.find(w, {QStringLiteral("combo box")}, list) >= 0 &&
             now.labels(w).split(QStringLiteral(" | ")).contains(origin);
    });
    firstEntry(mapping, list);
    d().click(mapping, kButton, QStringLiteral("OK"));
  }
  answerMessage(QStringLiteral("Sono stati associati alle classi n.  2 Libri di testo."));
  const QVariantList stored = waitForStored(
      QStringLiteral("the imported adoptions"),
      QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT l.fs_lts_classe_id), SUM(l.fn_lts_imp) FROM tb_lts_lts l "
                     "JOIN tb_bib_pub p ON p.fs_pub_sc = l.fs_lts_sc AND p.fn_pub_id = l.fn_lts_pub_id WHERE "
                     "p.fs_pub_cod IN ('9788800000011', '9788800000033')"),
      {}, [](const QVariantList& row) { return row.value(0).toInt() > 0; });
  EXPECT_EQ(stored.value(0).toInt(), 2);
  EXPECT_EQ(stored.value(1).toInt(), 1);
  EXPECT_DOUBLE_EQ(stored.value(2).toDouble(), 12.5);
  d().click(textbooks, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(textbooks);
}

// The warehouse print on the PDF printer: the landscape sheet taken, the file written with the
// seat's articles, the page heading and the footer line.
TEST_P(SuiteOnScreen, TheWarehousePrintOnThePdfPrinterWritesTheArticlesOfTheSeat) {
  startAndSetPassword();
  const QString warehouse = QStringLiteral("STAMPE PARAMETRICE DA AREA MAGAZZINO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Magazzino"), warehouse);
  choose(warehouse, QStringLiteral("Stampa"));
  d().click(warehouse, kButton, QStringLiteral("OK"));
  // The lines of the first built-in print are wider than 132 characters: the suite offers the
  // landscape sheet.
  const QString question = QStringLiteral("Attenzione!");
  const Tree asked = d().waitForWindow(question);
  EXPECT_TRUE(asked.labels(asked.window(question)).contains(QStringLiteral("superiore a 132 caratteri")))
      << asked.labels(asked.window(question)).toStdString();
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("magazzino.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Quaderni a righe"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Foglio n. 0001"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Data di Stampa:"))) << content.toStdString();
  d().waitForWindow(warehouse);
}

// The first built-in print of the inventory window: the items of the seat's current inventory.
TEST_P(SuiteOnScreen, TheInventoryPrintPreviewsTheItemsOfTheSeat) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Inventario"), inventory);
  d().screenshot(QStringLiteral("inventory-window"));
  previewToTheLastPage(inventory, QStringLiteral("Pianoforte verticale"));
}

// The asset revaluation of the seat's inventory: every asset at its current value to the preview,
// with the listing's totals; then an estimate run that takes two estimates confirmed by Return and is
// abandoned at the third, whose two results are stored.
TEST_P(SuiteOnScreen, TheRevaluationPreviewsTheListingAndStoresTwoEstimates) {
  startAndSetPassword();
  const QString revaluation = QStringLiteral("RINNOVO DEGLI INVENTARI");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Rivalutazione dei Beni"), revaluation);
  d().screenshot(QStringLiteral("revaluation-window"));
  choose(revaluation, QStringLiteral("Stima Prudenziale"));
  tick(revaluation, QStringLiteral("Valore Attuale"));
  tick(revaluation, QStringLiteral("Scegli i Beni da Trattare"), false);
  choose(revaluation, QStringLiteral("Video"));
  const QString question = QStringLiteral("Rivaluta Inventario");
  d().click(revaluation, kButton, QStringLiteral("OK"));
  d().waitForWindow(question);
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const Tree shown = d().waitUntil(QStringLiteral("the listing in the preview"), [](const Tree& now) {
    const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
  });
  const QString listing = previewText(shown);
  EXPECT_TRUE(listing.contains(QStringLiteral("Lista Beni rivalutati"))) << listing.toStdString();
  EXPECT_TRUE(listing.contains(QStringLiteral("TOTALI"))) << listing.toStdString();
  EXPECT_TRUE(listing.contains(QStringLiteral("Data di Stampa:"))) << listing.toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);

  // The estimates, asset by asset, over the results just stored.
  tick(revaluation, QStringLiteral("Valore Attuale"), false);
  tick(revaluation, QStringLiteral("Elabora anche i beni già rivalutati"));
  d().click(revaluation, kButton, QStringLiteral("OK"));
  d().waitForWindow(question);
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const QString estimate = QStringLiteral("Valore di Stima del Bene");
  // Each asset has a dialog of its own, shown as soon as the one before it has closed.
  for (const QString& value : {QStringLiteral("123"), QStringLiteral("45")}) {
    const Tree asked = d().waitForWindow(estimate);
    const QString before = asked.labels(asked.window(estimate));
    d().click(estimate, kText, QStringLiteral("Valore di Stima"));
    d().type(value);
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the estimate of the next asset asked"), [&](const Tree& now) {
      const int w = now.window(estimate);
      return w >= 0 && now.labels(w) != before;
    });
  }
  d().click(estimate, kButton, QStringLiteral("Abbandona"));
  d().waitForWindowGone(estimate);
  d().waitForWindow(kPreview);
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  const QVariantList stored = waitForStored(
      QStringLiteral("the two estimates stored"),
      QStringLiteral(
          "SELECT COUNT(*) FROM tb_mag_riv_brondal WHERE fs_riv_tipo_riv = 'S' AND fn_riv_val_riv IN "
          "('123', '45')"),
      {}, [](const QVariantList& row) { return row.value(0).toInt() == 2; });
  EXPECT_EQ(stored.value(0).toInt(), 2);
  d().waitForWindow(revaluation);
}

// The inventory's print date is found by the label beside it, the name a screen reader reads,
// never by its frame's title.
TEST_P(SuiteOnScreen, TheInventoryPrintDateIsFoundByTheLabelBesideIt) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Inventario"), inventory);
  d().click(inventory, kText, QStringLiteral("Data Stampa"));
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("15032024"));
  const Tree typed = d().waitUntil(QStringLiteral("the print date typed"), [&](const Tree& t) {
    return textOf(t, inventory, kText, QStringLiteral("Data Stampa")) == QLatin1String("15/03/2024");
  });
  EXPECT_LT(typed.find(typed.window(inventory), kText, QStringLiteral("Selezioni Principali (inventario origine)")),
            0);
}

// The inventory 02 of the second school exported to the exchange file, the file checked line by
// line, then imported into the empty inventory 02 of the third school, and the rows counted there.
TEST_P(SuiteOnScreen, TheInventoryIsExportedAndImportedIntoAnotherSchool) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Inventario"), inventory);
  const QString file = QDir(d().home()).filePath(QStringLiteral("Inv_02.TXT"));

  pickInventoryOrigin(inventory, 0, QStringLiteral("0002"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  choose(inventory, QStringLiteral("Esporta"));
  d().click(inventory, kText, QStringLiteral("Path File"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(file);
  d().click(inventory, kButton, QStringLiteral("OK"));
  const auto yesTo = [&](const QString& question) {
    d().waitUntil(QStringLiteral("the question \"%1\"").arg(question), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(question);
    });
    d().click(
        inventory, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
        QStringLiteral("button \"Sì\" of the question"));
  };
  yesTo(QStringLiteral("Esporta un inventario su file ASCII."));
  const QVariantList inStock = waitForStored(
      QStringLiteral("the items in stock"),
      QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0002' AND fs_inv_quale = '02' AND "
                     "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"),
      {});
  const int items = inStock.value(0).toInt();
  ASSERT_GT(items, 0);
  const QString counted = QStringLiteral("Sono stati trattati n. %1 Numeri di inventario").arg(items);
  answerMessage(counted);
  // The demo's inventory has values wider than their fields, which the end of the export tells.
  answerMessage(QStringLiteral("beni alcuni valori sono stati troncati alla larghezza del tracciato"));
  d().waitForWindow(inventory);

  QFile exported(file);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly)) << file.toStdString();
  const QByteArray bytes = exported.readAll();
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(lines.size(), items + 1);
  EXPECT_TRUE(lines.last().isEmpty());
  const int separators[] = {11,  14,  115, 117, 123, 134, 141, 146, 147, 158, 169, 270,
                            279, 281, 292, 393, 396, 397, 408, 419, 430, 435, 440, 471};
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 472) << "line " << i + 1;
    EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i + 1;
    for (const int p : separators) EXPECT_EQ(lines[i].at(p - 1), '|') << "line " << i + 1 << " column " << p;
  }
  EXPECT_TRUE(bytes.contains("\xE8 in prova"));

  // Into the empty inventory 02 of the third school.
  pickInventoryOrigin(inventory, 0, QStringLiteral("0003"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  choose(inventory, QStringLiteral("Importa"));
  d().click(inventory, kText, QStringLiteral("Path File"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(file);
  d().click(inventory, kButton, QStringLiteral("OK"));
  yesTo(QStringLiteral("Importa un inventario esterno da file ASCII."));
  answerMessage(counted);
  const QVariantList imported = waitForStored(
      QStringLiteral("the items imported"),
      QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT fn_inv_num), (SELECT fs_seq_next FROM tb_mag_seq WHERE "
                     "fs_seq_sc = '0003' AND fs_seq_id = 'tb_mag_inv_02'), MAX(fn_inv_numa) FROM tb_mag_inv WHERE "
                     "fs_inv_sc = '0003' AND fs_inv_quale = '02' AND fs_inv_carscar = 'E'"),
      {});
  EXPECT_EQ(imported.value(0).toInt(), items);
  EXPECT_EQ(imported.value(1).toInt(), items);
  EXPECT_GE(imported.value(2).toLongLong(), imported.value(3).toLongLong());
  d().waitForWindow(inventory);
}

// On a fresh home the inventory export goes to the file the window proposes ("C:\VOVED\Documenti\"
// of the demo's drive C), which the demo environment has made: no folder is set by hand.
TEST_P(SuiteOnScreen, TheInventoryExportGoesToTheProposedFileOnAFreshHome) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Inventario"),
                  inventory);
  pickInventoryOrigin(inventory, 0, QStringLiteral("0002"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  choose(inventory, QStringLiteral("Esporta"));
  // The box proposes its file when the person enters it.
  d().click(inventory, kText, QStringLiteral("Path File"));
  d().waitUntil(QStringLiteral("the proposed file"), [&](const Tree& now) {
    return textOf(now, inventory, kText, QStringLiteral("Path File")) ==
           QStringLiteral("C:\\VOVED\\Documenti\\Inv_02.TXT");
  });
  const QString file = demoFolder(QStringLiteral("VOVED/Documenti/Inv_02.TXT"));
  ASSERT_TRUE(QFileInfo(QFileInfo(file).path()).isDir()) << file.toStdString();
  ASSERT_FALSE(QFileInfo::exists(file));
  d().click(inventory, kButton, QStringLiteral("OK"));
  d().waitUntil(QStringLiteral("the question of the export"), [&](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Esporta un inventario su file ASCII."));
  });
  d().click(
      inventory, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
      QStringLiteral("button \"Sì\" of the question"));
  const QVariantList inStock = waitForStored(
      QStringLiteral("the items in stock"),
      QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0002' AND fs_inv_quale = '02' AND "
                     "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"),
      {});
  const int items = inStock.value(0).toInt();
  ASSERT_GT(items, 0);
  answerMessage(QStringLiteral("Sono stati trattati n. %1 Numeri di inventario").arg(items));
  answerMessage(QStringLiteral("beni alcuni valori sono stati troncati alla larghezza del tracciato"));
  d().waitForWindow(inventory);
  EXPECT_EQ(contentsOf(file).count('\n'), items) << file.toStdString();
}

// The piloted export and import of the inventory window: "Esporta Beni a scelta" asks before each
// item, Yes takes it and Cancel ends the job; "Importa Beni a scelta" asks before each line of the
// file. The one item taken goes into the empty inventory 02 of the third school.
TEST_P(SuiteOnScreen, TheInventoryExportAndImportAskBeforeEachItem) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  openPrintWindow(QStringLiteral("MAGAZZINO"), QStringLiteral("Stampe Parametriche da Inventario"),
                  inventory);
  const auto button = [&](const QString& caption) {
    d().click(
        inventory, [caption](const Tree& t, int) { return t.find(t.messageBox(), kButton, caption); },
        QStringLiteral("button \"%1\" of the message").arg(caption));
  };
  const auto question = [&](const QString& text) {
    const Tree t = d().waitUntil(QStringLiteral("the question \"%1\"").arg(text), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(text);
    });
    return t.labels(t.messageBox());
  };
  const QString file = QDir(d().home()).filePath(QStringLiteral("Inv_pilotato.TXT"));
  const auto run = [&](const QString& job, const QString& piloted, const QString& confirm) {
    choose(inventory, job);
    setBox(inventory, piloted, true);
    d().click(inventory, kText, QStringLiteral("Path File"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(file);
    d().click(inventory, kButton, QStringLiteral("OK"));
    question(confirm);
    button(QStringLiteral("Sì"));
  };

  pickInventoryOrigin(inventory, 0, QStringLiteral("0002"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  const QVariantList first = waitForStored(
      QStringLiteral("the first item in stock"),
      QStringLiteral(
          "SELECT MIN(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = '0002' AND fs_inv_quale = '02' AND "
          "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"),
      {});
  const QString number = first.value(0).toString();
  ASSERT_FALSE(number.isEmpty());
  run(QStringLiteral("Esporta"), QStringLiteral("Esporta Beni a scelta"),
      QStringLiteral("Esporta un inventario su file ASCII."));
  const QString asked = question(QStringLiteral("Esporti il bene seguente:<Inv.n. ( "));
  EXPECT_TRUE(asked.contains(QStringLiteral("<Inv.n. ( %1) - ").arg(number))) << asked.toStdString();
  button(QStringLiteral("Sì"));
  d().waitUntil(QStringLiteral("the next question"), [&](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Esporti il bene")) &&
           now.labels(now.messageBox()) != asked;
  });
  button(QStringLiteral("Annulla"));
  answerMessage(QStringLiteral("Sono stati trattati n. 1 Numeri di inventario"));
  // A demo item wider than its fields is told after the count.
  QElapsedTimer since;
  since.start();
  const Tree after = d().waitUntil(QStringLiteral("the end of the export"), [&](const Tree& t) {
    return t.messageBox() >= 0 || since.elapsed() > 1500;
  });
  if (after.messageBox() >= 0) {
    EXPECT_TRUE(after.labels(after.messageBox()).contains(QStringLiteral("troncati")))
        << after.labels(after.messageBox()).toStdString();
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  }
  QFile exported(file);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly)) << file.toStdString();
  const QByteArray bytes = exported.readAll();
  ASSERT_EQ(bytes.count('\n'), 1) << bytes.toStdString();
  EXPECT_TRUE(bytes.startsWith((number + QStringLiteral(" ")).toLatin1())) << bytes.toStdString();

  pickInventoryOrigin(inventory, 0, QStringLiteral("0003"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  run(QStringLiteral("Importa"), QStringLiteral("Importa Beni a scelta"),
      QStringLiteral("Importa un inventario esterno da file ASCII."));
  const QString line = question(QStringLiteral("Importi il bene seguente:<Inv.n. ("));
  EXPECT_TRUE(line.contains(QStringLiteral("<Inv.n. (%1) - ").arg(number))) << line.toStdString();
  button(QStringLiteral("Sì"));
  answerMessage(QStringLiteral("Sono stati trattati n. 1 Numeri di inventario"));
  const QVariantList imported = waitForStored(
      QStringLiteral("the item imported"),
      QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0003' AND fs_inv_quale = '02' AND "
                     "fs_inv_carscar = 'E'"),
      {});
  EXPECT_EQ(imported.value(0).toInt(), 1);
  d().waitForWindow(inventory);
}

// The monthly returns' date box is found by its label as the job calls it, and the year of the past
// period by the label of the period.
TEST_P(SuiteOnScreen, TheMonthlyReturnsDateAndPastYearAreFoundByTheirLabels) {
  startAndSetPassword();
  openMonthlyReturns(d().home() + QStringLiteral("/generati/"));
  const auto has = [&](const Tree& t, const QString& name) {
    const int node = t.find(t.window(kReturns), kText, name);
    return node >= 0 && t.nodes()[std::size_t(node)].enabled;
  };
  chooseReturnsJob(QStringLiteral("DM10/M"));
  d().waitUntil(QStringLiteral("the box \"Data Esecutività\""),
                [&](const Tree& t) { return has(t, QStringLiteral("Data Esecutività")); });
  chooseReturnsJob(QStringLiteral("Dma1"));
  d().waitUntil(QStringLiteral("the box \"Data di Stampa\""),
                [&](const Tree& t) { return has(t, QStringLiteral("Data di Stampa")); });
  setBox(kReturns, QStringLiteral("Dma da Periodi Pregressi (V1)"), true);
  const Tree past = d().waitUntil(QStringLiteral("the year of the past period"), [&](const Tree& t) {
    return has(t, QStringLiteral("Periodo precedente da rilevare, colonna 2"));
  });
  EXPECT_EQ(textOf(past, kReturns, kText, QStringLiteral("Periodo precedente da rilevare, colonna 2")),
            textOf(past, kReturns, kText, QStringLiteral("Anno :")));
  closeMonthlyReturns();
}

// The first built-in print of the payroll window: the demo's pay summaries of the selected school.
TEST_P(SuiteOnScreen, ThePayrollPrintPreviewsEveryPage) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  d().screenshot(QStringLiteral("payroll-window"));
  // The whole year, so the run does not depend on today's month.
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  previewToTheLastPage(kPayroll, QStringLiteral("Registro dei compensi liquidati"));

  // The salary items of each pay summary under it, chosen in their dialog.
  const QString items = QStringLiteral("Liquidazioni e Voci Retributive");
  d().click(kPayroll, kButton, QStringLiteral("Parziali Liquidaz."));
  d().waitForWindow(items);
  for (const QString& box : {QStringLiteral("Descriz. Voce Retributiva"), QStringLiteral("Importo Voce Retribuiva")}) {
    d().click(items, kBox, box);
    d().waitUntil(QStringLiteral("\"%1\" ticked").arg(box), [&](const Tree& t) {
      const int found = t.find(t.window(items), kBox, box);
      return found >= 0 && t.nodes()[std::size_t(found)].checked;
    });
  }
  d().screenshot(QStringLiteral("payroll-items-dialog"));
  expectPainted(QStringLiteral("payroll-items-dialog"), items);
  d().click(items, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(items);
  d().waitForWindow(kPayroll);
  previewToTheLastPage(kPayroll, QStringLiteral("STIPENDIO TABELLARE"));
}

// The liquidation window from each of its three entries of the payroll menu: a surname range that
// runs backwards refused, the question on moving the month answered No, the prospect of March for a
// range of surnames to the preview, with its heading and sheet number, then on the PDF printer; and
// the window's manual.
TEST_P(SuiteOnScreen, TheLiquidationProspectPreviewsTheMonth) {
  const QString prospect = QStringLiteral("STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Stampa Prospetto Liquidazioni e Ritenute (ex Espor Liquidazioni Sidi bilancio)"),
                  prospect);
  d().screenshot(QStringLiteral("liquidation-window"));
  choose(prospect, QStringLiteral("Video"));
  chooseMonth(prospect, 2);  // MARZO
  const auto runButton = [](const Tree& t, int window) {
    for (const int b : t.all(window, QStringLiteral("push button")))
      if (t.nodes()[std::size_t(b)].name.contains(QLatin1String("Stampa Elenco Compensi e Ritenute"))) return b;
    return -1;
  };
  const auto surnames = [&](const QString& from, const QString& to) {
    d().click(prospect, kText, QStringLiteral("Da Cognome"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(from);
    d().click(prospect, kText, QStringLiteral("A  Cognome"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(to);
    d().key(QStringLiteral("Tab"));
  };

  // A final surname that sorts before the first one is refused, and nothing runs.
  surnames(QStringLiteral("ROSSI"), QStringLiteral("ROS"));
  d().click(prospect, runButton, QStringLiteral("the run button"));
  answerMessage(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"));
  d().waitForWindow(prospect);
  surnames(QStringLiteral("ROSSI"), QStringLiteral("ROSSINI"));

  // Moving the month's liquidations to April is asked about; No runs nothing.
  const auto moveList = [](const Tree& t, int w) {
    int panel = -1;
    for (std::size_t i = 0; i < t.nodes().size(); ++i)
      if (t.nodes()[i].showing && t.nodes()[i].role == QLatin1String("panel") &&
          t.nodes()[i].name == QLatin1String("Variazioni sulle Liquidazioni Selezionate") && t.inside(int(i), w))
        panel = int(i);
    if (panel < 0) return -1;
    for (const int box : t.all(w, QStringLiteral("combo box")))
      if (t.inside(box, panel) && (t.nodes()[std::size_t(box)].text == QLatin1String("MARZO") ||
                                   t.nodes()[std::size_t(box)].text == QLatin1String("APRILE")))
        return box;
    return -1;
  };
  const auto moveTo = [&](const QString& key, const QString& shown) {
    d().click(prospect, moveList, QStringLiteral("the month the liquidations move to"));
    d().key(key);
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("%1 chosen to move to").arg(shown), [&](const Tree& now) {
      const int box = moveList(now, now.window(prospect));
      return box >= 0 && now.nodes()[std::size_t(box)].text == shown;
    });
  };
  moveTo(QStringLiteral("Down"), QStringLiteral("APRILE"));
  d().click(prospect, runButton, QStringLiteral("the run button"));
  const QString questions = QStringLiteral("GENERA FILE LIQUIDAZIONI");
  const Tree asked = d().waitForWindow(questions);
  EXPECT_TRUE(asked.labels(asked.window(questions))
                  .contains(QStringLiteral("spostate su Sidi dal mese di<MARZO> al mese di <APRILE>.")))
      << asked.labels(asked.window(questions)).toStdString();
  d().click(questions, kButton, QStringLiteral("No"));
  d().waitForWindowGone(questions);
  d().waitForWindow(prospect);
  EXPECT_LT(d().tree().window(kPreview), 0);
  moveTo(QStringLiteral("Up"), QStringLiteral("MARZO"));

  d().click(prospect, runButton, QStringLiteral("the run button"));
  d().waitForWindow(kPreview);
  const Tree t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
    const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
  });
  d().screenshot(QStringLiteral("liquidation-preview"));
  EXPECT_TRUE(previewText(t).contains(
      QRegularExpression(QStringLiteral("Export Liquidazioni\\. Anno: \\d{4} Mese di: MARZO"))))
      << previewText(t).toStdString();
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("Foglio n. 0001")));
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("Cognome e Nome")));
  // Only the surnames of the range: the employees' lines begin with their number.
  const auto employees = [](const QString& text) {
    QStringList names;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("^ *\\|? *\\d+\\|([^|]+)\\|"), QRegularExpression::MultilineOption)
            .globalMatch(text);
    while (it.hasNext()) names << it.next().captured(1).trimmed();
    return names;
  };
  const QStringList shown = employees(previewText(t));
  EXPECT_FALSE(shown.isEmpty()) << previewText(t).toStdString();
  for (const QString& name : shown) EXPECT_TRUE(name.startsWith(QLatin1String("ROSSI"))) << name.toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  d().waitForWindow(prospect);

  // The same prospect on the PDF printer: the suite says where the file went. The withholding
  // columns make the lines wider than 132 characters, so the landscape sheet is offered first.
  choose(prospect, QStringLiteral("Stampa"));
  d().click(prospect, runButton, QStringLiteral("the run button"));
  const QString wide = QStringLiteral("Attenzione!");
  const Tree offered = d().waitForWindow(wide);
  EXPECT_TRUE(offered.labels(offered.window(wide)).contains(QStringLiteral("superiore a 132 caratteri")))
      << offered.labels(offered.window(wide)).toStdString();
  d().click(wide, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(wide);
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("liquidazioni.pdf"));
  ASSERT_TRUE(typeInTheSaveDialog(pdf));
  const Tree told = d().waitUntil(QStringLiteral("the message that tells where the PDF was saved"),
                                  [](const Tree& now) { return now.messageBox() >= 0; });
  EXPECT_TRUE(told.labels(told.messageBox()).contains(pdf)) << told.labels(told.messageBox()).toStdString();
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the message closed"), [](const Tree& now) { return now.messageBox() < 0; });
  const QString printed = pdfText(pdf);
  EXPECT_TRUE(printed.contains(
      QRegularExpression(QStringLiteral("Export Liquidazioni\\. Anno: \\d{4} Mese di: MARZO"))))
      << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Foglio n. 0001"))) << printed.toStdString();
  EXPECT_EQ(employees(printed), shown) << printed.toStdString();
  d().waitForWindow(prospect);

  // The manual: a viewer opens it, or the suite says that none is there; never that it is missing.
  // Its button "?" is read by what it does.
  d().click(prospect, kButton, QStringLiteral("Visualizza il manuale della procedura"));
  QElapsedTimer waited;
  waited.start();
  const Tree help = d().waitUntil(QStringLiteral("the manual opened"), [&](const Tree& now) {
    return now.messageBox() >= 0 || waited.elapsed() > 3000;
  });
  if (help.messageBox() >= 0) {
    EXPECT_FALSE(help.labels(help.messageBox()).contains(QStringLiteral("il manuale <")))
        << help.labels(help.messageBox()).toStdString();
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& now) { return now.messageBox() < 0; });
  }

  // The other two modes, each a window of its own.
  const std::pair<QString, QString> others[] = {
      {QStringLiteral("Esportazione Competenze Accessorie verso SPT (ex PRE1996)"),
       QStringLiteral("GENERAZIONE FILE COMPETENZE ACCESSORIE FUORI SISTEMA")},
      {QStringLiteral("Stampa Modello M per Consuntivo"), QStringLiteral("STAMPA MODELLO M PER CONSUNTIVO")}};
  for (const auto& [entry, title] : others) {
    d().chooseMenu(QStringLiteral("RETRIBUZIONI"), entry);
    d().waitForWindow(title);
    d().screenshot(QStringLiteral("liquidation-") + title.left(10).toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
    d().click(title, kButton, QStringLiteral("Fine"));
    d().waitForWindowGone(title);
  }
  d().click(prospect, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(prospect);
}

// The payroll register of the year on the PDF printer: the landscape sheet taken, the file holds
// the heading of the register and the sheet number.
TEST_P(SuiteOnScreen, ThePayrollRegisterOnThePdfPrinterWritesItsHeading) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  choose(kPayroll, QStringLiteral("Stampa"));
  d().click(kPayroll, kButton, QStringLiteral("OK"));
  const QString question = QStringLiteral("Attenzione!");
  const Tree asked = d().waitForWindow(question);
  EXPECT_TRUE(asked.labels(asked.window(question)).contains(QStringLiteral("superiore a 132 caratteri")))
      << asked.labels(asked.window(question)).toStdString();
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("registro-stipendi.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Registro dei compensi liquidati"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Foglio n. 0001"))) << content.toStdString();
  d().waitForWindow(kPayroll);
}

// A built-in print of the payroll window as the register of the whole year on the PDF printer:
// picked in the list of prints (the first is at position 1), the text of the file written.
QString SuiteFixture::payrollRegisterOnThePdfPrinter(int position, const QString& print, const QString& file,
                                                     const std::function<void()>& before) {
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  QString first;
  d().waitUntil(QStringLiteral("the list of prints"), [&](const Tree& now) {
    for (const int box : now.all(now.window(kPayroll), QStringLiteral("combo box")))
      if (now.nodes()[std::size_t(box)].text.startsWith(QLatin1String("001 - "))) {
        first = now.nodes()[std::size_t(box)].text;
        return true;
      }
    return false;
  });
  d().click(kPayroll, {QStringLiteral("combo box")}, first);
  d().key(QStringLiteral("Home"));
  for (int i = 1; i < position; ++i) d().key(QStringLiteral("Down"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("\"%1\" chosen").arg(print), [&](const Tree& now) {
    return now.messageBox() < 0 && now.find(now.window(kPayroll), {QStringLiteral("combo box")}, print) >= 0;
  });
  // The whole year, so the run does not depend on today's month.
  choose(kPayroll, QStringLiteral("Tabella di liquidazione"));
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  choose(kPayroll, QStringLiteral("Stampa"));
  if (before) before();
  d().click(kPayroll, kButton, QStringLiteral("OK"));
  // A register wider than the portrait sheet asks for the landscape one first.
  const Tree next =
      d().waitUntil(QStringLiteral("the question on the width or the save dialog"), [](const Tree& now) {
        if (now.messageBox() >= 0) return true;
        for (const Node& n : now.nodes())
          if (n.showing && (n.role == QLatin1String("file chooser") || n.role == QLatin1String("dialog")) &&
              n.name != kPrinterChoice)
            return true;
        return false;
      });
  if (next.messageBox() >= 0) {
    const QString question = QStringLiteral("Attenzione!");
    EXPECT_TRUE(next.labels(next.messageBox()).contains(QStringLiteral("superiore a 132 caratteri")))
        << next.labels(next.messageBox()).toStdString();
    d().click(question, kButton, QStringLiteral("Sì"));
    d().waitForWindowGone(question);
  }
  const QString content = saveThePdf(QDir(d().home()).filePath(file));
  d().waitForWindow(kPayroll);
  return content;
}

// The register of the service periods paid (the built-in 012): under each pay summary, its
// periods with their days, hours and absences.
TEST_P(SuiteOnScreen, ThePayrollPeriodsRegisterOnThePdfPrinterWritesThePeriods) {
  startAndSetPassword();
  const QString content = payrollRegisterOnThePdfPrinter(
      12, QStringLiteral("012 - REGISTRO STIPENDI PERIODI SERVIZIO LIQUIDATI"), QStringLiteral("registro-periodi.pdf"));
  EXPECT_TRUE(content.contains(QStringLiteral("Registro dei compensi liquidati"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Assenza/Presenza"))) << content.toStdString();
  // A full period of the demo, and a period cut by an absence at half pay.
  EXPECT_TRUE(content.contains(QStringLiteral("18/18"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("MALATTIA RIDOTTA"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Tipo Stampa: REGISTRO STIPENDI PERIODI SERVIZIO LIQUIDATI")))
      << content.toStdString();
}

// The register of the salary items of 2005 with "Conguaglio CCNL": the arrears of the 2002-2005
// contract worked out on the demo's periods of that year, beside each item.
TEST_P(SuiteOnScreen, ThePayrollArrearsOf2005OnThePdfPrinterWriteTheArrearsColumns) {
  startAndSetPassword();
  const QString content = payrollRegisterOnThePdfPrinter(
      10, QStringLiteral("010 - REGISTRO STIPENDI  PARZIALI - DETTAGLIO VOCI RETRIBUTIVE"),
      QStringLiteral("registro-arretrati-2005.pdf"), [this] {
        d().click(kPayroll, kText, QStringLiteral("Anno:"));
        d().key(QStringLiteral("ctrl+a"));
        d().type(QStringLiteral("2005"));
        chooseEveryPayingSchool();
        choose(kPayroll, QStringLiteral("Conguaglio CCNL"));
      });
  EXPECT_TRUE(content.contains(QStringLiteral("Registro dei compensi liquidati. Anno: 2005"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Arretrati"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("STIPENDIO TABELLARE"))) << content.toStdString();
  // Days or hours, arrears that are not nothing, their reduction.
  const QRegularExpression arrears(QStringLiteral(R"(\|\s*\d+,\d\d\|\s*[1-9][\d.]*,\d\d\|\s*\d[\d.]*,\d\d\|)"));
  EXPECT_TRUE(content.contains(arrears)) << content.toStdString();
}

// The correction of the 2007 tax fields, switched on in the settings: a run over the whole of 2007
// gives every pay summary of that year its gross tax at 23% of the taxable income and no
// deductions, and leaves the other years as they were.
TEST_P(SuiteOnScreen, TheCorrectionOf2007RewritesTheTaxFieldsOfThatYear) {
  startAndSetPassword();
  {
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    QByteArray text = settings.readAll();
    settings.close();
    const qsizetype section = text.indexOf("[AMBIENTE]");
    ASSERT_GE(section, 0);
    text.insert(text.indexOf('\n', section) + 1, "Aggiorna_Campi_Su_Stipendi_2007=1\r\n");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(text);
  }
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampe Parametriche Area Retribuzioni"),
                  kPayroll);
  d().click(kPayroll, kText, QStringLiteral("Anno:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("2007"));
  chooseEveryPayingSchool();
  // The whole year.
  choose(kPayroll, QStringLiteral("Tabella di liquidazione"));
  choose(kPayroll, QStringLiteral("Registro Stipendi"));
  d().click(kPayroll, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Confermi l 'Operazione ?"));
  answerMessage(QStringLiteral("Elaborazione terminata"));

  const QVariantList corrected = waitForStored(
      QStringLiteral("every summary of 2007 corrected"),
      QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN fdc_rst_d_ir_s = 0 AND fdc_rst_dof_s = 0 AND fdc_rst_i_irp_s = "
                     "fdc_rst_il_ir_s AND abs(fdc_rst_l_irp_s - round(fdc_rst_il_ir_s * 0.23, 2)) < 0.006 AND "
                     "abs(fdc_rst_de_ts - (fdc_rst_l_irp_s - fdc_rst_n_irp_s)) < 0.006 THEN 1 ELSE 0 END) FROM "
                     "tb_sti_rst_mas WHERE fs_rst_anno = '2007'"),
      {}, [](const QVariantList& row) { return row.value(0).toInt() > 0 && row.value(0) == row.value(1); });
  EXPECT_GT(corrected.value(0).toInt(), 0);
  // The deductions of 2005 are still there.
  const QVariantList untouched = waitForStored(
      QStringLiteral("the deductions of 2005"),
      QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno = '2005' AND fdc_rst_d_ir_s > 0"), {},
      [](const QVariantList& row) { return row.value(0).toInt() > 0; });
  EXPECT_GT(untouched.value(0).toInt(), 0);
}

// The built-in 015 as a register: under each pay summary its TFR rows, those of the payroll and
// those a user put in, with their dates.
TEST_P(SuiteOnScreen, ThePayrollTfrRegisterOnThePdfPrinterWritesTheTfrRows) {
  startAndSetPassword();
  const QString content = payrollRegisterOnThePdfPrinter(
      15, QStringLiteral("015 - PROSPETTO RITENUTE E DETTAGLI TFR PER CONTROLLO CUD"),
      QStringLiteral("registro-tfr.pdf"));
  EXPECT_TRUE(content.contains(QStringLiteral("DT Inizio"))) << content.toStdString();
  // A row of each kind, its start and end dates as "dd/mm/yyyy".
  for (const QString& kind : {QStringLiteral("Retribuzio"), QStringLiteral("Utente")}) {
    const QRegularExpression row(kind + QStringLiteral(R"(\s*\|\s*\d\d/\d\d/\d{4}\s*\|\s*\d\d/\d\d/\d{4}\s*\|)"));
    EXPECT_TRUE(content.contains(row)) << kind.toStdString() << "\n" << content.toStdString();
  }
  EXPECT_TRUE(content.contains(QStringLiteral("PROSPETTO RITENUTE E DETTAGLI TFR PER CONTROLLO CUD")))
      << content.toStdString();
}

// The budget window of the expense side: its first built-in lists the demo's commitments of the
// school and year of the work area (the seat 0005), the first of them on the first page.
TEST_P(SuiteOnScreen, TheBudgetPrintPreviewsTheCommitments) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("BILANCIO"), QStringLiteral("Stampe Parametriche da Uscite di Bilancio"), kBudget);
  d().screenshot(QStringLiteral("budget-window"));
  previewToTheLastPage(kBudget, QStringLiteral("Acquisto carta per il plesso"));
}

// The fourth built-in of the expense side, the budget variations of the projects and activities:
// the preview shows the income pass of the seat's variation on its first page and the expense pass
// on the next.
TEST_P(SuiteOnScreen, TheBudgetPrintPreviewsTheVariations) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("BILANCIO"), QStringLiteral("Stampe Parametriche da Uscite di Bilancio"), kBudget);
  const QString variations = QStringLiteral("004 - ELENCO VARIAZIONI DI BILANCIO SU PROGETTI/ATTIVITA'");
  d().click(kBudget, {QStringLiteral("combo box")}, QStringLiteral("001 - ELENCO IMPEGNI"));
  d().key(QStringLiteral("End"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("\"%1\" chosen").arg(variations), [&](const Tree& now) {
    return now.messageBox() < 0 && now.find(now.window(kBudget), {QStringLiteral("combo box")}, variations) >= 0;
  });
  previewToTheLastPage(kBudget, QStringLiteral("Variazione del plesso per materiale didattico"));
}

// The first built-in of the expense side on the PDF printer: its lines are 132 characters wide, so
// no question on the width comes; the file holds the page heading, the sheet number, the seat's
// first commitment, the general totals and the closing line.
TEST_P(SuiteOnScreen, TheBudgetPrintOnThePdfPrinterWritesTheCommitments) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("BILANCIO"), QStringLiteral("Stampe Parametriche da Uscite di Bilancio"), kBudget);
  chooseTheFirstBudgetPrint();
  choose(kBudget, QStringLiteral("Stampa"));
  d().click(kBudget, kButton, QStringLiteral("OK"));
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("bilancio.pdf"));
  const QString content = saveThePdf(pdf);
  EXPECT_TRUE(content.contains(QStringLiteral("Stampa Impegni/Pagamenti. Anno:"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Foglio n. 0001"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Acquisto carta per il plesso"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("300,00"))) << content.toStdString();
  // The general totals and the closing line that names the print.
  EXPECT_TRUE(content.contains(QStringLiteral("TOTALE GENERALE"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Tipo Stampa: 001 - ELENCO IMPEGNI"))) << content.toStdString();
  d().waitForWindow(kBudget);
}

// The same print in a file with TAB between the columns: the workbook of the name given, the text
// file it was made from gone; its first row holds the column titles, and the seat's first
// commitment has its amount as a number under "Tot. Imp.".
TEST_P(SuiteOnScreen, TheBudgetPrintInATabFileBecomesAWorkbook) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("BILANCIO"), QStringLiteral("Stampe Parametriche da Uscite di Bilancio"), kBudget);
  chooseTheFirstBudgetPrint();
  choose(kBudget, QStringLiteral("File Excel-Sep.Ca."));
  d().click(kBudget, kButton, QStringLiteral("OK"));
  // The name proposed is the print's own, dated, as a workbook.
  const Workbook book = saveThePrintAsTheWorkbook(QStringLiteral("Stampa_Bilancio_"), QStringLiteral("bilancio"));
  ASSERT_FALSE(book.sheet.isEmpty());
  const QByteArray& sheet = book.sheet;
  const QStringList& texts = book.texts;
  const auto cellOfText = [&](const QString& text) { return book.cellOf(text); };
  const QString title = cellOfText(QStringLiteral("Tot. Imp."));
  ASSERT_TRUE(title.endsWith(QLatin1Char('1'))) << "\"Tot. Imp.\" at \"" << title.toStdString() << "\"";
  const QString description = cellOfText(QStringLiteral("Acquisto carta per il plesso"));
  ASSERT_FALSE(description.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();
  const QString row = description.mid(description.indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
  const QString amount = title.chopped(1) + row;
  EXPECT_EQ(xpath(sheet, QStringLiteral("string(//*[local-name()='c'][@r='%1']/*[local-name()='v'])").arg(amount)),
            QStringLiteral("300"))
      << amount.toStdString() << "\n"
      << sheet.toStdString();
  // As the office opens it: the titles, each column's width, one kind per column.
  QString error;
  const std::optional<support::Foglio_Openpyxl> read =
      support::leggiConOpenpyxl(QDir(d().home()).filePath(QStringLiteral("bilancio.xlsx")), &error);
  ASSERT_TRUE(read) << "python3-openpyxl: " << error.toStdString();
  EXPECT_EQ(support::problemiColonne(*read), QStringList());
  d().waitForWindow(kBudget);
}

TEST_P(SuiteOnScreen, TheStaffDocumentsWriteTheChosenEmployeesDocument) {
  startAndSetPassword();
  logInFromTheMenu(QStringLiteral("PERSONALE"), QStringLiteral("Stampa Documenti da Personale"));
  // A fresh home has no document settings: the window asks for its folders first.
  d().waitForWindow(kDocumentSettings);
  const auto [templates, documents] = typeDocumentFolders();
  d().click(kDocumentSettings, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(kDocumentSettings);
  d().waitForWindow(kDocuments);
  d().screenshot(QStringLiteral("documents-window"));
  // The shipped templates are in the templates folder; the list of the parameters is the first
  // saved definition, already chosen.
  EXPECT_TRUE(QFileInfo(templates + QStringLiteral("ParStDip.rtf")).isFile());

  // Every employee (no service or absence is asked), one document each, the employee chosen.
  d().click(kDocuments, kText, QStringLiteral("Anno Scol.:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("9999"));
  choose(kDocuments, QStringLiteral("Salva Documenti"));
  choose(kDocuments, QStringLiteral("Dipend. a Scelta"));
  d().click(kDocuments, kButton, QStringLiteral("OK"));

  // The first employee: yes.
  d().waitUntil(QStringLiteral("the question on the first employee"), [](const Tree& now) {
    return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("soddisfa"));
  });
  d().key(QStringLiteral("Return"));
  // The 20 free values, each asked once: the first dialog's box keeps the answers for the run.
  // Every dialog bears the employee's name; each shows its own field, code 80 to 99, over its "#".
  for (int n = 1; n <= 20; ++n) {
    const QString field = QString::number(79 + n) + QStringLiteral("##");
    QString title;
    d().waitUntil(QStringLiteral("the value dialog of code %1").arg(79 + n), [&](const Tree& now) {
      for (const Node& node : now.nodes())
        if (node.showing && node.name.startsWith(kValue) && now.labels(now.window(node.name)).contains(field)) {
          title = node.name;
          return true;
        }
      return false;
    });
    // The value's box has the focus when the dialog opens.
    d().type(QStringLiteral("Val%1").arg(n));
    if (n == 1)
      d().click(title, kBox,
                QStringLiteral("Non richiedere la sostituzione dei campi per i documenti successivi al primo."));
    d().click(title, kButton, QStringLiteral("Ok"));
  }
  // The document is opened with the desktop's program; without one the suite says so. Then the
  // next employee is asked for, and the run ends there.
  const Tree next = d().waitUntil(QStringLiteral("the question on the second employee"), [](const Tree& now) {
    return now.messageBox() >= 0 && (now.labels(now.messageBox()).contains(QStringLiteral("soddisfa")) ||
                                     now.labels(now.messageBox()).contains(QStringLiteral("editor")));
  });
  if (next.labels(next.messageBox()).contains(QStringLiteral("editor"))) {
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the question on the second employee"), [](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("soddisfa"));
    });
  }
  d().key(QStringLiteral("Escape"));
  d().waitUntil(QStringLiteral("the question closed"), [](const Tree& now) { return now.messageBox() < 0; });
  d().waitForWindow(kDocuments);

  const QStringList written = QDir(documents).entryList({QStringLiteral("*_ParStDip.rtf")}, QDir::Files);
  ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(' ')).toStdString();
  QFile document(documents + written.first());
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  const QByteArray bytes = document.readAll();
  EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
  EXPECT_TRUE(bytes.endsWith("}\r\n"));
  EXPECT_TRUE(bytes.contains("Val1")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("Val20")) << bytes.constData();
  EXPECT_FALSE(bytes.contains("103###")) << bytes.constData();
}

// The payment slip of three orders: the demo's orders of the day are listed to pick, three are
// picked (their count and total shown), the slip is merged into the seat's folder with the orders,
// their creditor, their IBAN and the seat's signatories.
TEST_P(SuiteOnScreen, TheBudgetPaymentSlipWritesThePickedOrders) {
  startAndSetPassword();
  const QString documents =
      openBudgetDocuments(QStringLiteral("Stampa Distinte di versamento e altri Documenti"));
  const QString templates = QDir(d().home()).filePath(QStringLiteral("modelli")) + QLatin1Char('/');
  d().waitForWindow(kSlips);
  d().screenshot(QStringLiteral("slips-window"));
  EXPECT_TRUE(QFileInfo(templates + QStringLiteral("CH8Bis.rtf")).isFile());

  // The list of the orders to pick: its text is the chosen row, "number|date|amount|description".
  const QRegularExpression row(QStringLiteral("^\\s*\\d+\\|\\d\\d/\\d\\d/\\d{4}\\|"));
  const auto orders = [&](const Tree& t, int window) {
    for (const int combo : t.all(window, QStringLiteral("combo box")))
      if (t.nodes()[std::size_t(combo)].showing && row.match(t.nodes()[std::size_t(combo)].text).hasMatch())
        return combo;
    return -1;
  };
  const auto count = [&](const QString& n) {
    d().waitUntil(QStringLiteral("%1 orders picked").arg(n), [&](const Tree& now) {
      return now.messageBox() < 0 && now.find(now.window(kSlips), kLabel, n) >= 0;
    });
  };
  // The first row is chosen by the window, not picked: each pick is a choice in the list.
  d().click(kSlips, orders, QStringLiteral("the list of the orders"));
  d().key(QStringLiteral("Return"));
  count(QStringLiteral("01"));
  d().click(kSlips, orders, QStringLiteral("the list of the orders"));
  d().key(QStringLiteral("Down"));
  d().key(QStringLiteral("Return"));
  count(QStringLiteral("02"));
  d().click(kSlips, orders, QStringLiteral("the list of the orders"));
  d().key(QStringLiteral("Down"));
  d().key(QStringLiteral("Return"));
  count(QStringLiteral("03"));
  d().screenshot(QStringLiteral("slips-picked"));

  // The first built-in selection, the slip CH8Bis.rtf, is the template.
  d().click(kSlips, kButton, QStringLiteral("OK"));
  const QString slip = documents + QStringLiteral("0005/CH8Bis.rtf");
  // The slip is opened with the desktop's program; without one the suite says so.
  waitForTheDocument(kSlips, slip);
  QFile document(slip);
  ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << slip.toStdString();
  const QByteArray bytes = document.readAll();
  EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
  EXPECT_TRUE(bytes.endsWith("}\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
  // The seat's signatories, the creditor of the commitment the orders pay, the orders of the day
  // with their bank coordinates (the descriptions cut to their fields' width).
  for (const char* text : {"Abbonamento riviste didattiche", "Acquisto materiale igienico",
                           "Assistenza informatica", "Il Dirigente Scolastico", "CARTOLERIA UMBRA", " IT"})
    EXPECT_TRUE(bytes.contains(text)) << text << "\n" << bytes.constData();
  EXPECT_FALSE(bytes.contains("52####")) << bytes.constData();
  EXPECT_FALSE(bytes.contains("Sub ")) << bytes.constData();
  // The picked orders are cleared after the run.
  const Tree end = d().tree();
  EXPECT_LT(end.find(end.window(kSlips), kLabel, QStringLiteral("03")), 0);
}

// The analysis of the annual programme on the demo: the first built-in selection, merged into the
// seat's folder under the print date, with its log of the pupils and staff counted beside it.
TEST_P(SuiteOnScreen, TheBudgetDocumentWritesTheAnalysisAndItsLog) {
  startAndSetPassword();
  const QString documents = openBudgetDocuments(QStringLiteral("Stampa Documenti da Bilancio"));
  d().waitForWindow(kBudgetDocuments);
  d().screenshot(QStringLiteral("budget-documents-window"));
  d().click(kBudgetDocuments, kButton, QStringLiteral("OK"));
  const QString folder = documents + QStringLiteral("0005/");
  const QString analysis = folder + QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy_")) +
                           QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  waitForTheDocument(kBudgetDocuments, analysis);
  QFile document(analysis);
  ASSERT_TRUE(document.open(QIODevice::ReadOnly))
      << QDir(folder).entryList().join(QLatin1Char(' ')).toStdString();
  const QByteArray bytes = document.readAll();
  EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
  EXPECT_TRUE(bytes.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1()));
  EXPECT_FALSE(bytes.contains("Sub ")) << bytes.constData();
  // The programme's figures are merged: each aggregate's forecast is an amount, no field code is left.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Aggregato 1 +[0-9.]+,[0-9][0-9]"))
                  .match(QString::fromLatin1(bytes))
                  .hasMatch())
      << bytes.constData();
  EXPECT_FALSE(bytes.contains("500#"));
  QFile log(folder + QStringLiteral("AnalisiProgrammaAnnuale.TXT"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray lines = log.readAll();
  EXPECT_EQ(lines.count("\r\n"), lines.count('\n'));
}

// The school documents of the student window: the first class of the school proposed, the report
// card "MOD_C_A4.rtf", the free value typed once for the whole run; one RTF per student in the
// class's folder under the documents' folder, each a whole RTF with the student's data, the typed
// value and the marks of the subject table.
TEST_P(SuiteOnScreen, TheSchoolDocumentsWriteAReportCardForEveryStudentOfTheClass) {
  startAndSetPassword();
  const QString documents = openSchoolDocuments();
  // The shipped templates are in the templates folder.
  EXPECT_TRUE(QFileInfo(QDir(d().home()).filePath(QStringLiteral("modelli/MOD_C_A4.rtf"))).isFile());
  // The template, picked in its list from the keyboard.
  pickSchoolTemplate(QStringLiteral("MOD_C_A4.rtf"));
  d().screenshot(QStringLiteral("school-documents-chosen"));
  d().click(kSchoolDocuments, kButton, QStringLiteral("OK"));

  // The free value of the report card, asked once: the first dialog's box keeps it for the run.
  QString title;
  d().waitUntil(QStringLiteral("the value dialog of code 80"), [&](const Tree& now) {
    for (const Node& node : now.nodes())
      if (node.showing && node.name.startsWith(QLatin1String("Sostituzione Parametri Alunno"))) {
        title = node.name;
        return true;
      }
    return false;
  });
  d().type(QStringLiteral("Giudizio scritto nella prova"));
  d().click(title, kBox,
            QStringLiteral("Non richiedere la sostituzione dei campi per i documenti successivi al primo."));
  d().click(title, kButton, QStringLiteral("Ok"));

  // The end of the run tells how many documents it wrote, and where.
  const Tree end = d().waitUntil(QStringLiteral("the message that ends the run"), [](const Tree& now) {
    return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("Sono stati Generati n."));
  });
  const QString message = end.labels(end.messageBox());
  const QRegularExpressionMatch said =
      QRegularExpression(QStringLiteral("Generati n\\.\\s*(\\d+) documenti")).match(message);
  ASSERT_TRUE(said.hasMatch()) << message.toStdString();
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the message closed"), [](const Tree& now) { return now.messageBox() < 0; });
  d().waitForWindow(kSchoolDocuments);

  // One folder for the school, one for the class inside it, the documents there.
  QStringList written;
  QString classFolder;
  for (const QString& school : QDir(documents).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    for (const QString& klass : QDir(documents + school).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      classFolder = documents + school + QLatin1Char('/') + klass + QLatin1Char('/');
      written = QDir(classFolder).entryList({QStringLiteral("*_MOD_C_A4.rtf")}, QDir::Files);
    }
  ASSERT_FALSE(written.isEmpty()) << message.toStdString();
  EXPECT_EQ(QString::number(written.size()), said.captured(1)) << message.toStdString();
  EXPECT_EQ(QDir(classFolder).entryList(QDir::Files).size(), written.size()) << "a temporary file was left";

  int marks = 0;
  QString tables;  // the subject tables, for a failure message
  for (const QString& name : written) {
    SCOPED_TRACE(name.toStdString());
    QFile document(classFolder + name);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QByteArray bytes = document.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(bytes.endsWith("}\r\n"));
    EXPECT_FALSE(bytes.contains("###")) << bytes.constData();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), classFolder + name});
    ASSERT_TRUE(unrtf.waitForFinished(60000));
    EXPECT_EQ(unrtf.exitCode(), 0);
    const QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Giudizio: Giudizio scritto nella prova"))) << text.toStdString();
    // The document is named after its student, whose surname it holds.
    EXPECT_TRUE(text.contains(name.section(QLatin1Char('_'), 0, 0))) << text.toStdString();
    // The rows of the subject table: the subject, then its marks, absences, hours and share of
    // absences, blank where there are none; a row with its mark ends with four numbers, or three
    // when there are no absences (a share of 0,00).
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype heading = lines.indexOf(QRegularExpression(QStringLiteral("^Disciplina\\s.*")));
    EXPECT_GE(heading, 0) << text.toStdString();
    const QRegularExpression number(QStringLiteral("^\\d+([.,]\\d+)?\\*?$"));
    for (qsizetype i = heading + 1; heading >= 0 && i < lines.size() && !lines.at(i).trimmed().isEmpty(); ++i) {
      const QStringList words = lines.at(i).simplified().split(QLatin1Char(' '));
      int numbers = 0;
      for (qsizetype w = words.size() - 1; w >= 0 && number.match(words.at(w)).hasMatch(); --w) ++numbers;
      if (numbers >= 4 || (numbers == 3 && words.last() == QLatin1String("0,00"))) ++marks;
      tables += name + QStringLiteral(": ") + lines.at(i) + QLatin1Char('\n');
    }
  }
  // The student of the class whose study plan has 21 subjects has marks in every term: the table's
  // ten rows are filled.
  EXPECT_GE(marks, 10) << "too few subject rows with a mark in the report cards:\n" << tables.toStdString();
}

// A template whose name the window refuses (not a text or RTF file) put in the name box by the
// window itself, as the person picks it in the list: Tab passes the box without a word, and "OK",
// which starts the job, gives the box's own refusal and puts the focus back in it.
TEST_P(SuiteOnScreen, TheSchoolDocumentsNameBoxIsPassedByTabAndCheckedByOk) {
  startAndSetPassword();
  const QString odd = QStringLiteral("ELENCO.doc");
  const QString documents = openSchoolDocuments({odd});
  pickSchoolTemplate(odd);
  // The name box, the text box that shows the template picked; -1 while a message is on the screen.
  const auto nameBox = [&odd](const Tree& t) {
    if (t.messageBox() >= 0) return -1;
    for (const int box : t.all(t.window(kSchoolDocuments), QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].text == odd) return box;
    return -1;
  };
  const auto inNameBox = [&](const Tree& t) {
    const int box = nameBox(t);
    return box >= 0 && t.nodes()[std::size_t(box)].focused;
  };
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the focus in the name box, which shows the template picked"), inNameBox);
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the focus past the name box with no message"),
                [&](const Tree& t) { return nameBox(t) >= 0 && !inNameBox(t); });
  d().click(kSchoolDocuments, kButton, QStringLiteral("OK"));
  const QString said = answerMessage(QStringLiteral("Il nome del file deve avere la estensione"));
  EXPECT_EQ(said, QStringLiteral("Il nome del file deve avere la estensione <.TXT> o <.RTF>"));
  d().waitUntil(QStringLiteral("the focus back in the name box"), inNameBox);
  // The job did not run: no document was written.
  QDirIterator written(documents, QDir::Files, QDirIterator::Subdirectories);
  EXPECT_FALSE(written.hasNext()) << written.next().toStdString();
}

// The accessory-pay return of the month before the current one, to the preview: the file of the
// return is made under the generated files' folder; then a past-period return of every month of
// the year, confirmed.
TEST_P(SuiteOnScreen, TheAccessoryPayReturnWritesTheFileOfTheMonth) {
  startAndSetPassword();
  // The parameters of the years the work area may select, with the generated files in a folder of
  // the test's own.
  const QString folder = d().home() + QStringLiteral("/generati/");
  writeReturnsParameters(folder);
  // The demo's own years keep their folder: the files are looked for under the whole home.
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Generazione DMA Compensi Accessori"),
                  kAccessoryReturn);
  d().screenshot(QStringLiteral("accessory-pay-return-window"));
  chooseTheDemosReturnsMonth(kAccessoryReturn);
  const QString month = demoReturnsMonth().toString(QStringLiteral("MM"));
  const auto found = [&](const QString& name) {
    QStringList files;
    for (QDirIterator it(d().home(), {name}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
      files << it.next();
    return files;
  };

  choose(kAccessoryReturn, QStringLiteral("Video"));
  d().click(kAccessoryReturn, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Elaborazione Termina."));
  Tree t = d().waitForWindow(kPreview);
  d().screenshot(QStringLiteral("accessory-pay-return-preview"));
  // The totals close the listing: on its last page when it has more than one.
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("^Pagina 1 di (\\d+)$")).match(pageLabel(t));
  if (pages.hasMatch() && pages.captured(1) != QLatin1String("1")) {
    const QString last = QStringLiteral("Pagina %1 di %1").arg(pages.captured(1));
    d().click(kPreview, kButton, QStringLiteral("Ultima >>"));
    d().waitUntil(QStringLiteral("\"%1\" in the preview").arg(last),
                  [&](const Tree& now) { return pageLabel(now) == last; });
  }
  t = d().waitUntil(QStringLiteral("the totals in the preview"),
                    [](const Tree& now) { return previewText(now).contains(QStringLiteral("T O T A L I")); });
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  const QString name = QStringLiteral("UniEmensInd_CA_%1_*.xml").arg(month);
  QStringList files = found(name);
  ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
  QFile xml(files.first());
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QByteArray bytes = xml.readAll();
  EXPECT_TRUE(bytes.startsWith("<DenunceMensili>\r\n"));
  EXPECT_TRUE(bytes.contains("<E0_PeriodoNelMese>"));
  EXPECT_TRUE(bytes.endsWith("</DenunceMensili>\r\n"));

  // The whole year of the work area as a past period (variation 5, every month), confirmed.
  d().click(kAccessoryReturn, kBox, QStringLiteral("Dma da Periodi Pregressi (V1)"));
  d().waitUntil(QStringLiteral("the past periods open"), [&](const Tree& now) {
    const int box =
        now.find(now.window(kAccessoryReturn), kBox, QStringLiteral("5 - Sostituzione periodi pregressi trasmessi in precedenza"));
    return box >= 0 && now.nodes()[std::size_t(box)].enabled && now.nodes()[std::size_t(box)].checked;
  });
  d().click(kAccessoryReturn, kButton, QStringLiteral("OK"));
  // The confirmation; the run's end follows at once, so it is not waited for to close.
  d().waitUntil(QStringLiteral("the confirmation of the past period"), [](const Tree& now) {
    return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("sulla DMA del mese di <"));
  });
  d().key(QStringLiteral("Return"));
  answerMessage(QStringLiteral("Elaborazione Termina."));
  d().waitForWindow(kPreview);
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  files = found(QStringLiteral("UniEmensInd_CA_%1_????_????.xml").arg(month));
  ASSERT_EQ(files.size(), 1);
  QFile past(files.first());
  ASSERT_TRUE(past.open(QIODevice::ReadOnly));
  const QByteArray pastBytes = past.readAll();
  EXPECT_TRUE(pastBytes.contains("<ListaPosPA TipoListaPosPA=\"1\">"));
  EXPECT_TRUE(pastBytes.contains("CausaleVariazione=\"5\""));
  d().click(kAccessoryReturn, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kAccessoryReturn);
}

// The TFR details of one of the demo's employees: a simulation to the preview writes nothing and
// shows the first sheet; the generation to a "|" file, confirmed, writes the listing and the rows.
TEST_P(SuiteOnScreen, TheTfrDetailsSimulateThenGenerateTheRowsOfOneEmployee) {
  const QString tfr = QStringLiteral("GENERAZIONE DETTAGLI PER TFR");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Generazione Dettagli TFR"), tfr);
  d().screenshot(QStringLiteral("tfr-details-window"));
  d().click(tfr, kText, QStringLiteral("Da Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("ANSELMI"));
  d().key(QStringLiteral("Tab"));
  d().click(tfr, kBox, QStringLiteral("Simulazione scritture generate"));
  choose(tfr, QStringLiteral("Video"));
  d().click(tfr, kButton, QStringLiteral("OK"));
  const Tree t = d().waitUntil(QStringLiteral("the first sheet in the preview"), [](const Tree& now) {
    return now.window(kPreview) >= 0 && previewText(now).contains(QStringLiteral("Foglio n. 0001"));
  });
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("ANSELMI MARTA")));
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);

  d().click(tfr, kBox, QStringLiteral("Simulazione scritture generate"));
  choose(tfr, QStringLiteral("File"));
  d().click(tfr, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  const QString listing = QDir(d().home()).filePath(QStringLiteral("Dett_Trf.txt"));
  ASSERT_TRUE(typeInTheSaveDialog(listing));
  answerMessage(QStringLiteral("Elaborazione terminata"));
  const QByteArray all = contentsOf(listing);
  const QList<QByteArray> lines = all.split('\n');
  ASSERT_GT(lines.size(), 2) << all.toStdString();
  EXPECT_TRUE(lines.first().startsWith("|Anno|Me|DT Inizio |DT Fine   |GG|GG.T|")) << lines.first().toStdString();
  for (const QByteArray& line : lines) {
    if (line.isEmpty()) continue;
    EXPECT_TRUE(line.endsWith('\r'));
    EXPECT_EQ(line.size() - 1, 132) << line.toStdString();
  }
  const QVariantList stored = waitForStored(
      QStringLiteral("the generated rows"),
      QStringLiteral(
          "SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = '005201' AND fs_triv_row_i = 'U'"),
      {}, [](const QVariantList& row) { return row.value(0).toInt() > 0; });
  EXPECT_EQ(stored.value(0).toInt(), lines.size() - 2);
  d().click(tfr, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(tfr);
}

// A "DM10/M" run of the month before the current one on the demo, its listing to a file: the listing
// holds the employees' lines, each 140 characters between "|", with the marks of wrong INPS hours;
// the correction offered is accepted; the month's DM10/M file of the ordinary position is written
// under the generated files' folder, one line of 120-character records. The next run reads the
// corrected hours: no marks, no correction offered.
TEST_P(SuiteOnScreen, TheDm10RunWritesTheListingAndTheFileOfTheMonth) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  const QDate month = openMonthlyReturns(folder);
  chooseReturnsJob(QStringLiteral("DM10/M"));
  choose(kReturns, QStringLiteral("File"));
  d().screenshot(QStringLiteral("monthly-returns-dm10-run"));
  const QString listing = QDir(d().home()).filePath(QStringLiteral("dm10.txt"));
  // The demo's part-time employee whose payroll holds 0 INPS hours is offered for correction, and
  // the correction accepted is told.
  ReturnsRunSeen seen = runTheReturns({.saveAs = listing});
  EXPECT_TRUE(seen.ended);
  EXPECT_EQ(seen.messages,
            (QStringList{
                QStringLiteral("Ci sono degli errori nelle Ore Inps calcolate(Vedi Colonna Ore Ri). Vuoi "
                               "correggere le scritture sul registro degli stipendi?"),
                QStringLiteral("Eseguite le Correzione alle ore Inps. Ripetere l'elaborazione per acquisire "
                               "le variazioni sulla denuncia UniEmens"),
                QStringLiteral("Elaborazione terminata")}));

  const QByteArray all = contentsOf(listing);
  int employees = 0;
  for (const QByteArray& line : all.split('\n')) {
    if (line.isEmpty()) continue;
    EXPECT_TRUE(line.endsWith('\r'));
    EXPECT_EQ(line.size() - 1, 140) << line.toStdString();
    EXPECT_TRUE(line.startsWith('|')) << line.toStdString();
    if (QRegularExpression(QStringLiteral("^\\| +\\d+\\|")).match(QString::fromLatin1(line)).hasMatch())
      ++employees;
  }
  EXPECT_GT(employees, 0) << "no employee's line in the listing";
  EXPECT_TRUE(all.contains("|78(*) |")) << "no hours marked (*)";
  EXPECT_TRUE(all.contains("|78(**)|")) << "no hours marked (**)";

  const QString name = QStringLiteral("DM10_CO_%1_*.TXT").arg(month.toString(QStringLiteral("MM")));
  const QStringList files = filesNamed(d().home(), name);
  ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
  const QByteArray bytes = contentsOf(files.first());
  EXPECT_GE(dm10Records(bytes), 7) << bytes.toStdString();

  // The hours of 0 are corrected, at most ten at a time: the run is repeated, each correction
  // accepted, until a run finds nothing to correct. Its listing keeps only the marks "(*)" of
  // hours to check.
  QByteArray corrected;
  for (int run = 1; run <= 5; ++run) {
    const QString again = QDir(d().home()).filePath(QStringLiteral("dm10-%1.txt").arg(run));
    seen = runTheReturns({.saveAs = again});
    corrected = contentsOf(again);
    if (seen.messages.size() == 1) break;
  }
  EXPECT_EQ(seen.messages, QStringList{QStringLiteral("Elaborazione terminata")});
  EXPECT_FALSE(corrected.contains("(**)")) << corrected.toStdString();
  EXPECT_TRUE(corrected.contains("|78(*) |")) << corrected.toStdString();
  closeMonthlyReturns();
}

// A "Dma1" run of the month before the current one on a surnames' range holding three of the demo's
// DMA cases, its listing to a "|" file. The ministry's tax code is typed in the year's Modello 770
// codes; the pay notes of one of them go on a quadro V1 of the month before, whose period is typed
// in "Integrazione Notizie". The month's DMA file is in the DMA folder of the generated files,
// records of 1900 bytes each closed by "A" and CR LF, and its copy is in VOVED's model table; run
// again, the file is replaced and the rows are not doubled.
TEST_P(SuiteOnScreen, TheDma1RunWritesTheDmaFileOfTheMonthAndItsCopyInVoved) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  const int year = demoReturnsMonth().year();
  {
    QString codes;
    for (const char* code : {"0001", "0005", "0009", "0010", "0011"})
      codes += QString::fromLatin1(code).leftJustified(11);
    for (int i = 5; i < 13; ++i) codes += QStringLiteral("0000").leftJustified(11);
    codes += QStringLiteral("80185250588") + QStringLiteral("80415740580") + QStringLiteral("0");
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write(QStringLiteral("\r\n[PARAMETRI PROCEDURA MODELLO 770 %1]\r\nCodici_770=%2\r\n")
                       .arg(year)
                       .arg(codes)
                       .toUtf8());
  }
  const QDate returns = openMonthlyReturns(folder);
  const QString month = returns.toString(QStringLiteral("MM"));
  chooseReturnsJob(QStringLiteral("Dma1"));
  // "Dma1" proposes the first appointment type; the empty entry takes every type.
  const auto appointment = [](const Tree& now) {
    for (const int box : now.all(now.window(kReturns), QStringLiteral("combo box")))
      if (now.nodes()[std::size_t(box)].text.startsWith(QLatin1String("N01")))
        return now.nodes()[std::size_t(box)].text;
    return QString();
  };
  QString proposed;
  d().waitUntil(QStringLiteral("the appointment type proposed"), [&](const Tree& now) {
    proposed = appointment(now);
    return !proposed.isEmpty();
  });
  d().click(kReturns, {QStringLiteral("combo box")}, proposed);
  d().key(QStringLiteral("Home"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("every appointment type"),
                [&](const Tree& now) { return now.messageBox() < 0 && appointment(now).isEmpty(); });
  // The surnames of three of the demo's DMA cases: the complete one, the part-time one, the pay notes.
  const QVariantList range =
      waitForStored(QStringLiteral("the demo's DMA cases"),
                    QStringLiteral("SELECT MIN(fs_dip_cogn), MAX(fs_dip_cogn) FROM tb_cnl_dip "
                                   "WHERE fs_dip_id IN ('43301', '43303', '43308')"),
                    {}, [](const QVariantList& r) { return !r.value(0).toString().isEmpty(); });
  d().click(kReturns, kText, QStringLiteral("Da Cognome Dipendente"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(range.value(0).toString());
  d().click(kReturns, kText, QStringLiteral("A   Cognome Dipendente"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(range.value(1).toString() + QLatin1Char('Z'));
  d().key(QStringLiteral("Tab"));
  choose(kReturns, QStringLiteral("File"));
  d().screenshot(QStringLiteral("monthly-returns-dma1-run"));
  // The period of the month before, which the pay notes are paid for.
  const QDate before = returns.addMonths(-1);
  const auto period = [&](const QString& dialog) {
    const Tree t = d().waitForWindow(dialog);
    // The maternity allowance's dialog proposes the month's days: confirmed as they are.
    if (!t.labels(t.window(dialog)).contains(QStringLiteral("Periodo Pregresso"))) return;
    const auto nth = [](int n) {
      return [n](const Tree& now, int w) {
        const std::vector<int> texts = now.all(w, QStringLiteral("text"));
        return n < int(texts.size()) ? texts[std::size_t(n)] : -1;
      };
    };
    d().click(dialog, nth(0), QStringLiteral("the start of the period"));
    d().key(QStringLiteral("Home"));
    d().type(before.toString(QStringLiteral("ddMMyyyy")));
    d().click(dialog, nth(1), QStringLiteral("the end of the period"));
    d().key(QStringLiteral("Home"));
    d().type(QDate(before.year(), before.month(), before.daysInMonth()).toString(QStringLiteral("ddMMyyyy")));
    d().screenshot(QStringLiteral("dma1-earlier-period"));
  };
  const QString dma = QStringLiteral("DMA_%1_%2.TXT").arg(month).arg(year);
  const QString rows =
      QStringLiteral("SELECT COUNT(*) FROM tb_sti_st_mod_dma WHERE fs_stm_anno_sel = ? AND fs_stm_mese = ?");
  QByteArray first;
  int stored = 0;
  for (int run = 1; run <= 2; ++run) {
    const QString listing = QDir(d().home()).filePath(QStringLiteral("dma1-%1.txt").arg(run));
    const ReturnsRunSeen seen = runTheReturns({.saveAs = listing, .additionalData = period});
    const std::string told = seen.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(seen.ended) << told;
    EXPECT_FALSE(QString::fromStdString(told).contains(QStringLiteral("Tipo non corrispondente"))) << told;
    for (const QString& message : seen.messages)
      EXPECT_FALSE(message.contains(QStringLiteral("Impossibile")) ||
                   message.contains(QStringLiteral("Errore")) ||
                   message.contains(QStringLiteral("non corrispondente")))
          << told;
    EXPECT_FALSE(seen.dialogs.isEmpty());
    for (const QString& dialog : seen.dialogs)
      EXPECT_EQ(dialog, QStringLiteral("Integrazione Notizie Den. DMA Supplenti"));
    EXPECT_TRUE(contentsOf(listing).contains('|')) << told;
    const QStringList files = filesNamed(d().home(), dma);
    ASSERT_EQ(files.size(), 1) << told;
    EXPECT_TRUE(files.first().contains(QStringLiteral("/DMA/"))) << files.first().toStdString();
    EXPECT_TRUE(filesNamed(d().home(), dma + QStringLiteral(".tmp")).isEmpty());
    const QByteArray bytes = contentsOf(files.first());
    ASSERT_GT(bytes.size(), 0);
    ASSERT_EQ(bytes.size() % 1900, 0);
    for (qsizetype i = 0; i < bytes.size(); i += 1900)
      EXPECT_EQ(bytes.mid(i + 1897, 3), QByteArray("A\r\n")) << "record " << i / 1900 + 1;
    EXPECT_TRUE(bytes.startsWith('A'));
    EXPECT_EQ(bytes.right(1900).left(1), QByteArray("Z"));
    // The pay notes' quadro V1 holds the period typed.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("V1\\d{3}001 {8}") + before.toString(QStringLiteral("ddMMyyyy")))
            .match(QString::fromLatin1(bytes))
            .hasMatch());
    const int count =
        waitForStored(QStringLiteral("the month's DMA rows"), rows, {QString::number(year), month},
                      [](const QVariantList& r) { return r.value(0).toInt() > 0; })
            .value(0)
            .toInt();
    if (run == 1) {
      first = bytes;
      stored = count;
      // What the next run must replace.
      QFile old(files.first());
      ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write("old");
    } else {
      // The same month again: the same file in its place, the same rows, not doubled.
      EXPECT_EQ(bytes, first);
      EXPECT_EQ(count, stored);
    }
  }
  closeMonthlyReturns();
}

// "DM10/M" on the PDF printer: the listing's first sheet and the totals block of the month; then to
// the preview with "Varia Contributi Calcolati", the full-time contributions changed in the review
// of the totals: the changed row is marked "(*)" and the note under the totals says why.
TEST_P(SuiteOnScreen, TheDm10RunPrintsTheTotalsAndShowsTheChangedOnes) {
  startAndSetPassword();
  openMonthlyReturns(d().home() + QStringLiteral("/generati/"));
  chooseReturnsJob(QStringLiteral("DM10/M"));
  choose(kReturns, QStringLiteral("Stampa"));
  const QString pdf = QDir(d().home()).filePath(QStringLiteral("dm10.pdf"));
  // The hours stay as they are: the correction is refused.
  const auto refuseTheCorrection = [](const QString& text) {
    return text.contains(QStringLiteral("Vuoi correggere")) ? QStringLiteral("n") : QString();
  };
  ReturnsRunSeen seen = runTheReturns({.key = refuseTheCorrection, .saveAs = pdf});
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Foglio n. 0001"))) << text.toStdString();
  for (const char* label :
       {"Totale da Servizio Tempo Pieno", "Totale da Servizio Part-Time", "TOTALE GENERALE"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(label))) << label << "\n" << text.toStdString();

  choose(kReturns, QStringLiteral("Video"));
  tick(kReturns, QStringLiteral("Varia Contributi Calcolati"));
  const QString review = QStringLiteral("Riepilogo Contributi a Debito DM10");
  // The box of the full-time contributions: the second of the first row.
  const auto contributions = [](const Tree& t, int window) {
    std::vector<int> boxes = t.all(window, QStringLiteral("text"));
    if (boxes.empty()) return -1;
    std::sort(boxes.begin(), boxes.end(), [&](int a, int b) {
      const QRect& ra = t.nodes()[std::size_t(a)].area;
      const QRect& rb = t.nodes()[std::size_t(b)].area;
      return std::pair(ra.y(), ra.x()) < std::pair(rb.y(), rb.x());
    });
    const int top = t.nodes()[std::size_t(boxes.front())].area.y();
    return boxes.size() > 1 && std::abs(t.nodes()[std::size_t(boxes[1])].area.y() - top) < 4 ? boxes[1] : -1;
  };
  seen = runTheReturns({.key = refuseTheCorrection, .saveAs = {}, .review = [&] {
                          d().screenshot(QStringLiteral("dm10-review"));
                          d().click(review, contributions, QStringLiteral("full-time contributions box"));
                          d().key(QStringLiteral("ctrl+a"));
                          d().type(QStringLiteral("999"));
                          d().key(QStringLiteral("Tab"));
                        }});
  const Tree t = lastPreviewPage();
  d().screenshot(QStringLiteral("dm10-preview-totals"));
  // The totals go from the general one down to the full-time one: on a month of more lines the
  // block begins on the page before.
  QString last = previewText(t);
  if (!last.contains(QStringLiteral("TOTALE GENERALE")) && !pageLabel(t).endsWith(QStringLiteral(" di 1"))) {
    const QString label = pageLabel(t);
    d().click(kPreview, kButton, QStringLiteral("< Precedente"));
    const Tree before = d().waitUntil(QStringLiteral("the page before the last"),
                                      [&](const Tree& now) { return pageLabel(now) != label; });
    last = previewText(before) + last;
  }
  EXPECT_TRUE(QRegularExpression(QStringLiteral("\\(\\*\\) *\\|TOTALE GENERALE")).match(last).hasMatch())
      << last.toStdString();
  EXPECT_TRUE(last.contains(QStringLiteral("(*)Variato gli importi delle ritenute da versare dall'utente")))
      << last.toStdString();
  closeMonthlyReturns(/*preview=*/true);
}

// A piloted "DM10/M": the first liquidation taken, the second skipped, the third answered with
// Cancel; each question names its liquidation and employee, and the Cancel ends the scan, not the
// run: the end of the run follows and writes the DM10/M file of what was taken.
TEST_P(SuiteOnScreen, APilotedDm10RunAnswersYesNoAndCancel) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  openMonthlyReturns(folder);
  chooseReturnsJob(QStringLiteral("DM10/M"));
  choose(kReturns, QStringLiteral("File"));
  choose(kReturns, QStringLiteral("Seleziona Dipendenti"));
  int asked = 0;
  const ReturnsRunSeen seen =
      runTheReturns({.key =
                         [&](const QString& text) {
                           if (!text.contains(QStringLiteral("soddisfa le selezioni impostate")))
                             return QString();
                           ++asked;
                           return asked == 1   ? QStringLiteral("Return")
                                  : asked == 2 ? QStringLiteral("n")
                                               : QStringLiteral("Escape");
                         },
                     .saveAs = QDir(d().home()).filePath(QStringLiteral("pilotata.txt")),
                     .cancelEndsTheScan = true});
  // Three questions, each of its own liquidation; after the Cancel the run ends with what was
  // answered Yes.
  EXPECT_EQ(asked, 3) << seen.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  const QStringList questions = seen.messages.filter(QStringLiteral("soddisfa le selezioni impostate"));
  ASSERT_EQ(questions.size(), 3) << seen.messages.join(QLatin1Char('\n')).toStdString();
  // Each names its liquidation's structure and employee; an employee paid under one structure by
  // two schools of the institute is asked the same words twice.
  for (const QString& question : questions)
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^la liquidazione <[^>]+> del Dipendente \\S"))
                    .match(question)
                    .hasMatch())
        << question.toStdString();
  // The window takes a new run.
  d().waitUntil(QStringLiteral("the window ready again"), [](const Tree& t) {
    const int ok = t.find(t.window(kReturns), kButton, QStringLiteral("OK"));
    return t.messageBox() < 0 && ok >= 0 && t.nodes()[std::size_t(ok)].enabled;
  });
  // The listing holds the one liquidation taken, not the skipped one nor the cancelled one.
  int taken = 0;
  for (const QByteArray& line :
       contentsOf(QDir(d().home()).filePath(QStringLiteral("pilotata.txt"))).split('\n'))
    if (QRegularExpression(QStringLiteral("^\\| +\\d+\\|")).match(QString::fromLatin1(line)).hasMatch())
      ++taken;
  EXPECT_EQ(taken, 1);
  const QStringList files = filesNamed(d().home(), QStringLiteral("DM10_CO*.TXT"));
  ASSERT_EQ(files.size(), 1)
      << filesNamed(d().home(), QStringLiteral("*")).join(QLatin1Char(' ')).toStdString();
  closeMonthlyReturns();
}

// An "EMENS" run and an individual "UniEMens" of kind "Completa (CP)" of the month: the dialog of
// the additional data answered for whom it is asked, and the month's XML files in the generated
// files' folder, each well formed.
TEST_P(SuiteOnScreen, TheEmensAndUniEmensRunsWriteTheXmlOfTheMonth) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  const QDate returns = openMonthlyReturns(folder);
  const QString month = returns.toString(QStringLiteral("MM"));
  // The surname of the first of the demo's employees paid in the month with a collaborators'
  // withholding, whom the run treats as an outside collaborator.
  const QString surname =
      waitForStored(
          QStringLiteral("the demo's collaborator"),
          QStringLiteral("SELECT d.fs_dip_cogn FROM tb_sti_rst_irit i JOIN tb_sti_rst_mas m ON "
                         "m.fs_rst_dip_id = i.fs_rtir_dip_id AND m.fs_rst_anno = i.fs_rtir_anno AND "
                         "m.fs_rst_mese = i.fs_rtir_mese AND m.fs_rst_istl_id = i.fs_rtir_ist_liq AND "
                         "m.fs_rst_strl_id = i.fs_rtir_strl_id JOIN tb_cnl_dip d ON d.fs_dip_id = "
                         "i.fs_rtir_dip_id WHERE i.fs_rtir_rit_id IN ('0016', '0017', '0019') AND "
                         "i.fs_rtir_anno = ? AND i.fs_rtir_mese = ? ORDER BY d.fs_dip_cogn"),
          {QString::number(returns.year()), month})
          .value(0)
          .toString();
  ASSERT_FALSE(surname.isEmpty());
  limitToSurname(surname);
  // A collaborator's dialog: the demo's rates are not the year's, so the person sets the rate of
  // who has another insurance, and the other insurance: a pensioner.
  const auto pensioner = [&](const QString& dialog) {
    if (!dialog.contains(QStringLiteral("Estranei"))) return;
    const QString other = QStringLiteral("Titolare altra Assicurazione");
    d().click(dialog, kText, QStringLiteral("Aliquota ritenute applicata"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(QStringLiteral("2400"));
    d().key(QStringLiteral("Tab"));
    d().waitUntil(QStringLiteral("\"%1\" open").arg(other), [&](const Tree& t) {
      const int box = t.find(t.window(dialog), kText, other);
      return box >= 0 && t.nodes()[std::size_t(box)].enabled;
    });
    d().click(dialog, kText, other);
    d().key(QStringLiteral("ctrl+a"));
    d().type(QStringLiteral("002"));
  };
  chooseReturnsJob(QStringLiteral("EMENS"));
  choose(kReturns, QStringLiteral("File"));
  ReturnsRunSeen seen = runTheReturns(
      {.saveAs = QDir(d().home()).filePath(QStringLiteral("emens.txt")), .additionalData = pensioner});
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  QStringList files = filesNamed(folder + QStringLiteral("EMENS"), QStringLiteral("*_%1_*.xml").arg(month));
  ASSERT_FALSE(files.isEmpty())
      << filesNamed(folder, QStringLiteral("*")).join(QLatin1Char(' ')).toStdString();
  for (const QString& file : files) EXPECT_TRUE(wellFormed(contentsOf(file))) << file.toStdString();

  chooseReturnsJob(QStringLiteral("UniEMens"));
  tick(kReturns, QStringLiteral("UniEMens Individuale"));
  choose(kReturns, QStringLiteral("Completa (CP)"));
  seen = runTheReturns(
      {.saveAs = QDir(d().home()).filePath(QStringLiteral("uniemens.txt")), .additionalData = pensioner});
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  // The collaborator's contract data are checked in the dialog before his return.
  ASSERT_FALSE(seen.dialogs.isEmpty()) << seen.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(seen.dialogs.filter(QStringLiteral("Estranei")).isEmpty())
      << seen.dialogs.join(QLatin1Char('\n')).toStdString();
  files = filesNamed(folder + QStringLiteral("UniEMensInd"), QStringLiteral("*_%1_*.xml").arg(month));
  ASSERT_FALSE(files.isEmpty())
      << filesNamed(folder, QStringLiteral("*")).join(QLatin1Char(' ')).toStdString();
  QByteArray collaborators;
  for (const QString& file : files) {
    const QByteArray xml = contentsOf(file);
    EXPECT_TRUE(wellFormed(xml)) << file.toStdString();
    if (xml.contains("<Collaboratore>")) collaborators = xml;
  }
  ASSERT_FALSE(collaborators.isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(xpath(collaborators, QStringLiteral("string(//Collaboratore/Cognome)")), surname);
  EXPECT_EQ(xpath(collaborators, QStringLiteral("string(//Collaboratore/Aliquota)")), QStringLiteral("2400"));
  closeMonthlyReturns();
}

// The accessory pay in an INPS position of its own ("Comp_Acces" of the year's parameters): the
// DM10/M run writes the month's file of that position beside the ordinary one's, and a UniEMens run
// that is not individual writes the accessory position's XML beside the ordinary one's.
TEST_P(SuiteOnScreen, TheAccessoryPositionHasItsOwnDm10AndUniEmensFiles) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  const QDate returns =
      openMonthlyReturns(folder, QStringLiteral("9876543210550270102CA98765432109876A002    "));
  const QString month = returns.toString(QStringLiteral("MM"));
  chooseReturnsJob(QStringLiteral("DM10/M"));
  choose(kReturns, QStringLiteral("File"));
  ReturnsRunSeen seen = runTheReturns({.key =
                                           [](const QString& text) {
                                             return text.contains(QStringLiteral("Vuoi correggere"))
                                                        ? QStringLiteral("n")
                                                        : QString();
                                           },
                                       .saveAs = QDir(d().home()).filePath(QStringLiteral("dm10.txt"))});
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  for (const char* position : {"DM10_CO_", "DM10_CA_"}) {
    const QStringList files = filesNamed(folder + QStringLiteral("DM10"),
                                         QString::fromLatin1(position) + month + QStringLiteral("_*.TXT"));
    ASSERT_EQ(files.size(), 1)
        << position << " " << filesNamed(folder, QStringLiteral("*")).join(QLatin1Char(' ')).toStdString();
    const QByteArray bytes = contentsOf(files.first());
    EXPECT_GT(dm10Records(bytes), 0) << bytes.toStdString();
  }

  const QString surname = accessoryEmployee(returns);
  ASSERT_FALSE(surname.isEmpty());
  limitToSurname(surname);
  chooseReturnsJob(QStringLiteral("UniEMens"));
  tick(kReturns, QStringLiteral("UniEMens Individuale"), false);
  choose(kReturns, QStringLiteral("File"));
  seen = runTheReturns({.saveAs = QDir(d().home()).filePath(QStringLiteral("uniemens.txt"))});
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  const QStringList files =
      filesNamed(folder + QStringLiteral("UniEMens"), QStringLiteral("*_%1_*.xml").arg(month));
  EXPECT_FALSE(files.filter(QStringLiteral("_CA_")).isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
  for (const QString& file : files) EXPECT_TRUE(wellFormed(contentsOf(file))) << file.toStdString();
  closeMonthlyReturns();
}

// The individual UniEMens of the demo's employee paid accessory pay: "Solo Denunce Individuali (FP)"
// and "Solo Denuncia Aziendale (FC)" each write the month's XML of their kind, well formed; "Completa
// (CP)" on the preview ends its listing with the legend of its columns.
TEST_P(SuiteOnScreen, TheIndividualUniEmensKindsAndTheLegendOfTheirListing) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  const QDate returns = openMonthlyReturns(folder);
  const QString month = returns.toString(QStringLiteral("MM"));
  const QString surname = accessoryEmployee(returns);
  ASSERT_FALSE(surname.isEmpty());
  limitToSurname(surname);
  chooseReturnsJob(QStringLiteral("UniEMens"));
  tick(kReturns, QStringLiteral("UniEMens Individuale"));
  choose(kReturns, QStringLiteral("File"));
  for (const auto& [kind, code] :
       {std::pair{"Solo Denunce Individuali (FP)", "FP"}, std::pair{"Solo Denuncia Aziendale (FC)", "FC"}}) {
    choose(kReturns, QString::fromLatin1(kind));
    const ReturnsRunSeen seen = runTheReturns(
        {.saveAs = QDir(d().home()).filePath(QStringLiteral("uniemens-%1.txt").arg(QLatin1String(code)))});
    EXPECT_TRUE(seen.ended) << kind << "\n" << seen.messages.join(QLatin1Char('\n')).toStdString();
    const QStringList files =
        filesNamed(folder + QStringLiteral("UniEMensInd"),
                   QStringLiteral("UniEmensInd_%1_*_%2_*.xml").arg(QLatin1String(code), month));
    ASSERT_FALSE(files.isEmpty())
        << kind << " " << filesNamed(folder, QStringLiteral("*")).join(QLatin1Char(' ')).toStdString();
    for (const QString& file : files) EXPECT_TRUE(wellFormed(contentsOf(file))) << file.toStdString();
  }

  choose(kReturns, QStringLiteral("Completa (CP)"));
  choose(kReturns, QStringLiteral("Video"));
  runTheReturns();
  const Tree t = lastPreviewPage();
  d().screenshot(QStringLiteral("uniemens-individual-legend"));
  const QString last = previewText(t);
  for (const char* legend : {"Qualifica:<F>=Tempo Pieno", "LMMGVSD  :<L>=Lunedi",
                             "Nel Mese :<S>=Giorno Lavorato", "Anz.Contr:<S>=Lavoratore privo"})
    EXPECT_TRUE(last.contains(QString::fromLatin1(legend))) << legend << "\n" << last.toStdString();
  closeMonthlyReturns(/*preview=*/true);
}

// The whole-year EMENS summary of the year of the demo's CUDs, with "Aggiorna CUD Dipendenti": the
// question confirmed, the year's summary file written, and the INPS figures added to the CUDs of
// the demo database.
TEST_P(SuiteOnScreen, TheWholeYearEmensSummaryUpdatesTheCuds) {
  startAndSetPassword();
  const QString folder = d().home() + QStringLiteral("/generati/");
  openMonthlyReturns(folder);
  // The demo's CUDs are those of the calendar year before the school year under way.
  const int year = demoSchoolYear() - 1;
  // The demo's parameters of that year send the files to a Windows folder: they go to the test's.
  {
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadWrite));
    QByteArray text = settings.readAll();
    text.replace("Path_Files=C:\\EXPORT\\", "Path_Files=" + folder.toUtf8());
    settings.resize(0);
    settings.write(text);
  }
  d().click(kReturns, kText, QStringLiteral("Anno :"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QString::number(year));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the year %1").arg(year), [&](const Tree& t) {
    return t.messageBox() < 0 &&
           textOf(t, kReturns, kText, QStringLiteral("Anno :")) == QString::number(year);
  });
  chooseReturnsJob(QStringLiteral("EMENS"));
  choose(kReturns, QStringLiteral("File"));
  choose(kReturns, QStringLiteral("Riepilogo Intero Anno"));
  choose(kReturns, QStringLiteral("Aggiorna CUD Dipendenti"));
  const ReturnsRunSeen seen =
      runTheReturns({.saveAs = QDir(d().home()).filePath(QStringLiteral("riepilogo.txt"))});
  EXPECT_TRUE(seen.ended) << seen.messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_FALSE(seen.messages.isEmpty());
  EXPECT_TRUE(seen.messages.first().contains(QStringLiteral("Aggiorna CUD")))
      << seen.messages.first().toStdString();
  const QStringList files = filesNamed(d().home(), QStringLiteral("RIEPIL_EMENS_%1.txt").arg(year));
  ASSERT_EQ(files.size(), 1) << seen.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(contentsOf(files.first()).isEmpty());
  const QVariantList row = waitForStored(
      QStringLiteral("the INPS figures on the CUDs of %1").arg(year),
      QStringLiteral("SELECT COUNT(*) FROM tb_sti_st_mod WHERE fs_stm_anno_sel = ? AND fs_stm_key1 = '9999' "
                     "AND fs_stm_gru = '0002'"),
      {QString::number(year)}, [](const QVariantList& r) { return r.value(0).toInt() > 0; });
  EXPECT_GT(row.value(0).toInt(), 0);
  closeMonthlyReturns();
}

// The Modello 770 of 2013 on the demo: the window opened from the payroll menu refuses the year it
// proposes; on 2013 and the institute that released the CUDs, the employees' job with the
// rectifications shows its control print in the preview, the self-employed job treats its payees,
// the final file of 1900-character records is generated and told, and a draft goes to a "|" text
// file.
TEST_P(SuiteOnScreen, TheModello770RunsEveryJobOnTheCudsOf2013) {
  startAndSetPassword();
  const QString& window = kModello770;
  openTheModello770();
  d().screenshot(QStringLiteral("modello-770-window"));
  const auto ok = [&] { d().click(window, kButton, QStringLiteral("OK")); };

  // The year proposed, the one before the work area's, is refused.
  ok();
  answerMessage(QStringLiteral("Il Programma è abilitato per la rilevazione dell'anno fiscale 2013"));
  chooseTheYear2013AndTheInstitute();

  // The employees, rectified (the window ticks the box for them), with the control print in the
  // preview.
  setBox(window, QStringLiteral("Rettifica i Campi obbligatori"), true);
  choose(window, QStringLiteral("Video"));
  d().screenshot(QStringLiteral("modello-770-employees"));
  ok();
  answerMessage(QStringLiteral("Elaborazione Terminata con Successo. Sono Stati trattati n."));
  const Tree preview = d().waitUntil(QStringLiteral("the control print in the preview"), [](const Tree& now) {
    return now.window(kPreview) >= 0 && previewText(now).contains(QStringLiteral("PARTE B DATI FISCALI"));
  });
  d().screenshot(QStringLiteral("modello-770-control-print"));
  EXPECT_TRUE(previewText(preview).contains(QStringLiteral("Il campo 113(Tot.Detrazioni)")))
      << previewText(preview).toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);

  // The self-employed payees.
  choose(window, QStringLiteral("Elab. Lav. Autonomi"));
  ok();
  answerMessage(QStringLiteral("Elaborazione Terminata con Successo. Sono Stati trattati n."));

  // The final file, told where it went.
  choose(window, QStringLiteral("Genera File 770"));
  ok();
  answerMessage(QStringLiteral("Il file per l'invio telematico è stato generato in"));
  // The year's folder is the demo's own, under the suite's data folder.
  const QStringList files = filesNamed(d().home(), QStringLiteral("Mod_770_2013.TXT"), QDir::Hidden);
  ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
  QFile file(files.first());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_FALSE(bytes.isEmpty());
  ASSERT_EQ(bytes.size() % 1900, 0);
  QByteArray types;
  for (qsizetype at = 0; at < bytes.size(); at += 1900) {
    EXPECT_EQ(bytes.mid(at + 1897, 3), QByteArray("A\r\n")) << "record " << at / 1900 + 1;
    types += bytes.at(at);
  }
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ABG+H+JZ$")).match(QString::fromLatin1(types)).hasMatch())
      << types.toStdString();

  // A draft of the stored records to a "|" text file.
  choose(window, QStringLiteral("Stampa Brogliaccio"));
  choose(window, QStringLiteral("File"));
  ok();
  const QString draft = QDir(d().home()).filePath(QStringLiteral("brogliaccio_770.txt"));
  ASSERT_TRUE(typeInTheSaveDialog(draft));
  // The file device ends the run as every print does.
  answerMessage(QStringLiteral("Elaborazione terminata"));
  QFile written(draft);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << draft.toStdString();
  const QByteArray text = written.readAll();
  EXPECT_TRUE(text.endsWith("\r\n"));
  int rows = 0;
  for (const QByteArray& line : text.split('\n'))
    if (line.startsWith('|') && line.count('|') > 2) ++rows;
  EXPECT_GT(rows, 0) << text.toStdString();
  d().click(window, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(window);
}

// The Modello 770 of 2013 on the demo, the other ways of its jobs: the employees' control print on
// the PDF printer; "Integra Dati Prev.li Inps", whose INPS dialog stops the job with "&Fine"; the
// INPDAP draft, 176 characters wide, on the landscape sheet of the PDF printer and the fiscal draft
// in the preview; the self-employed job with "Azzera Precedente elaboraz. ", after which the H LOG
// file holds the records of that run only.
TEST_P(SuiteOnScreen, TheModello770PrintsOnPaperAsksTheInpsDataAndStartsAfresh) {
  startAndSetPassword();
  openTheModello770();
  chooseTheYear2013AndTheInstitute();
  const auto ok = [&] { d().click(kModello770, kButton, QStringLiteral("OK")); };
  const QString treated = QStringLiteral("Elaborazione Terminata con Successo. Sono Stati trattati n.");

  // The employees, rectified, with the control print on the PDF printer: portrait, its lines are
  // 80 characters.
  const QString rettifica = QStringLiteral("Rettifica i Campi obbligatori");
  setBox(kModello770, rettifica, true);
  choose(kModello770, QStringLiteral("Stampa"));
  ok();
  const QString control = QDir(d().home()).filePath(QStringLiteral("controllo_770.pdf"));
  ASSERT_TRUE(typeInTheSaveDialog(control));
  answerMessage(treated);
  QString text = pdfSavedAndRunEnded(control);
  EXPECT_TRUE(text.contains(QStringLiteral("PARTE B DATI FISCALI"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Il campo 113(Tot.Detrazioni)"))) << text.toStdString();
  EXPECT_FALSE(pdfLandscape(control));

  // Again with the INPS data of each employee asked for: "&Fine" of the first dialog, confirmed,
  // ends the job there, and no dialog comes for the next employee.
  setBox(kModello770, rettifica, false);
  setBox(kModello770, QStringLiteral("Integra Dati Prev.li Inps"), true);
  ok();
  const auto inpsDialog = [](const Tree& t) {
    for (const Node& n : t.nodes())
      if (n.showing && n.name.startsWith(QLatin1String("Sezione 1 INPS Dipendente ")) &&
          (n.role == QLatin1String("dialog") || n.role == QLatin1String("frame")))
        return n.name;
    return QString();
  };
  QString dialog;
  d().waitUntil(QStringLiteral("the INPS dialog"), [&](const Tree& t) {
    dialog = inpsDialog(t);
    return !dialog.isEmpty();
  });
  d().waitForWindow(dialog);
  d().screenshot(QStringLiteral("modello-770-inps-dialog"));
  EXPECT_TRUE(dialog.endsWith(QStringLiteral("BARTOLINI CHIARA"))) << dialog.toStdString();
  d().click(dialog, kButton, QStringLiteral("Fine"));
  answerMessage(QStringLiteral("Confermi l'abbandono del Lavoro ?"));
  const Tree stopped = d().waitUntil(QStringLiteral("the end of the job"), [&](const Tree& t) {
    return t.messageBox() >= 0 || (!inpsDialog(t).isEmpty() && inpsDialog(t) != dialog);
  });
  ASSERT_GE(stopped.messageBox(), 0) << "the job went on to " << inpsDialog(stopped).toStdString();
  answerMessage(QStringLiteral("Elaborazione Terminata"));
  EXPECT_TRUE(inpsDialog(d().tree()).isEmpty());
  setBox(kModello770, QStringLiteral("Integra Dati Prev.li Inps"), false);

  // The INPDAP draft on the PDF printer: its lines are 176 characters, so the landscape sheet.
  choose(kModello770, QStringLiteral("Stampa Brogliaccio"));
  setBox(kModello770,
         QStringLiteral("Personale Dipendente Parte C Dati Previdenziali e Assistenziali INPDAP - Anno"),
         true);
  choose(kModello770, QStringLiteral("Stampa"));
  ok();
  takeTheLandscapeSheet();
  const QString inpdap = QDir(d().home()).filePath(QStringLiteral("brogliaccio_inpdap.pdf"));
  text = saveThePdf(inpdap);
  EXPECT_TRUE(
      text.contains(QStringLiteral("BROGLIACCIO 770 RECORD TIPO G DATI PREV.LI INPDAP PERSONALE DIPENDENTE")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("FALCINELLI"))) << text.toStdString();
  EXPECT_TRUE(pdfLandscape(inpdap));

  // The fiscal draft in the preview.
  setBox(kModello770, QStringLiteral("Personale Dipendente Parte B dati Fiscali"), true);
  choose(kModello770, QStringLiteral("Video"));
  ok();
  const Tree preview = d().waitUntil(QStringLiteral("the fiscal draft in the preview"), [](const Tree& now) {
    return now.window(kPreview) >= 0 &&
           previewText(now).contains(
               QStringLiteral("BROGLIACCIO 770 RECORD TIPO G DATI FISCALI PERSONALE DIPENDENTE"));
  });
  d().screenshot(QStringLiteral("modello-770-draft-preview"));
  EXPECT_TRUE(previewText(preview).contains(QStringLiteral("BARTOLINI")))
      << previewText(preview).toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  d().waitUntil(QStringLiteral("the window ready again"), [](const Tree& t) { return t.messageBox() < 0; });

  // A record of another month in the H LOG file, as an earlier run would have left it, beside the
  // employees' G LOG file.
  const QStringList employees = filesNamed(d().home(), QStringLiteral("G_770_2013.LOG"), QDir::Hidden);
  ASSERT_EQ(employees.size(), 1) << employees.join(QLatin1Char(' ')).toStdString();
  const QString log = QFileInfo(employees.first()).dir().filePath(QStringLiteral("H_770_2013.LOG"));
  const QByteArray stale = "H_05_____9999";
  {
    QFile earlier(log);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate)) << log.toStdString();
    earlier.write((stale + "=AU001001RSSMRA70A01H501Z*").leftJustified(9998, ' ') + "\r\n");
  }
  // The self-employed job, the earlier run's records deleted first.
  choose(kModello770, QStringLiteral("Elab. Lav. Autonomi"));
  setBox(kModello770, QStringLiteral("Azzera Precedente elaboraz."), true);
  ok();
  answerMessage(QStringLiteral("La funzione <Azzera Precedente Elaborazione> elimina totalmente"));
  const QString told = answerMessage(treated);
  const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("n\\. *(\\d+) ")).match(told);
  ASSERT_TRUE(count.hasMatch()) << told.toStdString();
  const QByteArray records = contentsOf(log);
  ASSERT_EQ(records.size() % 10000, 0) << records.size();
  QSet<QByteArray> keys;
  for (qsizetype at = 0; at < records.size(); at += 10000) {
    const QByteArray key = records.mid(at, 13);
    EXPECT_TRUE(key.startsWith("H_12_")) << key.toStdString();
    EXPECT_EQ(records.mid(at + 9998, 2), QByteArray("\r\n")) << key.toStdString();
    keys.insert(key);
  }
  EXPECT_EQ(records.size() / 10000, count.captured(1).toInt()) << told.toStdString();
  EXPECT_EQ(keys.size(), records.size() / 10000);
  EXPECT_FALSE(keys.contains(stale));
  d().click(kModello770, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kModello770);
}

// The monthly returns window on the year's parameters: the month before the current one proposed,
// each job kind showing its own options, "OK" off while no run is there; nothing is written.
TEST_P(SuiteOnScreen, TheMonthlyReturnsWindowSetsTheOptionsOfEachJob) {
  startAndSetPassword();
  // The parameters of the years the work area may select, as the parameters dialog writes them.
  {
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    const int year = QDate::currentDate().year();
    for (int y = year - 1; y <= year + 1; ++y)
      if (d().setting(QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA %1").arg(y), QStringLiteral("Parametri_"))
              .isEmpty())
        settings.write(QStringLiteral("\r\n[PARAMETRI PROCEDURA DM10/M GLA %1]\r\n"
                                      "Parametri_=0001      000123    0002      000456    \r\n")
                           .arg(y)
                           .toUtf8());
  }
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Generazione Denunce Mensili UniEmens INPS e DMA INPDAP"), kReturns);
  d().screenshot(QStringLiteral("monthly-returns-window"));

  // The month before the current one, January in January.
  const QString month = kMonths.value(std::max(QDate::currentDate().month() - 2, 0));
  const auto shows = [](const Tree& t, const QString& text) {
    for (const Node& n : t.nodes())
      if (n.showing && (n.name == text || n.text == text)) return true;
    return false;
  };
  d().waitUntil(QStringLiteral("the liquidation month %1").arg(month),
                [&](const Tree& t) { return shows(t, month); });
  const auto enabled = [](const Tree& t, const QStringList& roles, const QString& name) {
    const int node = t.find(t.window(kReturns), roles, name);
    return node >= 0 && t.nodes()[std::size_t(node)].enabled;
  };
  // The window opens on "UniEMens-Dma2", whose run is built.
  EXPECT_TRUE(enabled(d().tree(), kButton, QStringLiteral("OK")));

  // "Dma1": the past periods, no deletion.
  choose(kReturns, QStringLiteral("Dma1"));
  d().waitUntil(QStringLiteral("the past periods offered"), [&](const Tree& t) {
    return shows(t, QStringLiteral("Dma da Periodi Pregressi (V1)")) &&
           !shows(t, QStringLiteral("Elimina Denuncia"));
  });
  // Ticked, the box opens the variations; variation 1 of "Dma1" opens the reversal.
  d().click(kReturns, kBox, QStringLiteral("Dma da Periodi Pregressi (V1)"));
  const QString variation1 = QStringLiteral("1 - Variazione di dati già comunicati con precedenti denunce");
  d().waitUntil(QStringLiteral("the variations open"),
                [&](const Tree& t) { return enabled(t, kBox, variation1); });
  d().click(kReturns, kBox, variation1);
  d().waitUntil(QStringLiteral("the reversal open"),
                [&](const Tree& t) { return enabled(t, kBox, QStringLiteral("Storno delle retribuzioni")); });
  d().screenshot(QStringLiteral("monthly-returns-past-periods"));
  // Unticked, the box closes them again.
  d().click(kReturns, kBox, QStringLiteral("Dma da Periodi Pregressi (V1)"));
  d().waitUntil(QStringLiteral("the variations closed"),
                [&](const Tree& t) { return !enabled(t, kBox, variation1); });

  // "UniEMens": the individual return and its kind; "Elimina Denuncia" picks the employees.
  choose(kReturns, QStringLiteral("UniEMens"));
  d().waitUntil(QStringLiteral("the UniEmens options"), [&](const Tree& t) {
    return shows(t, QStringLiteral("UniEMens Individuale")) && shows(t, QStringLiteral("Data Esecutività")) &&
           !shows(t, QStringLiteral("Dma da Periodi Pregressi (V1)"));
  });
  choose(kReturns, QStringLiteral("Elimina Denuncia"));
  d().waitUntil(QStringLiteral("the individual returns chosen"), [&](const Tree& t) {
    const int fp = t.find(t.window(kReturns), kBox, QStringLiteral("Solo Denunce Individuali (FP)"));
    const int pilot = t.find(t.window(kReturns), kBox, QStringLiteral("Seleziona Dipendenti"));
    return fp >= 0 && pilot >= 0 && t.nodes()[std::size_t(fp)].checked &&
           t.nodes()[std::size_t(pilot)].checked;
  });
  choose(kReturns, QStringLiteral("Riepilogo Intero Anno"));
  choose(kReturns, QStringLiteral("Aggiorna CUD Dipendenti"));
  d().waitUntil(QStringLiteral("the CUD month"), [&](const Tree& t) {
    return shows(t, QStringLiteral("Mese di Rilascio CUD")) && shows(t, QStringLiteral("DICEMBRE"));
  });

  // "DM10/M": no summary, no deletion.
  choose(kReturns, QStringLiteral("DM10/M"));
  d().waitUntil(QStringLiteral("the DM10/M options"), [&](const Tree& t) {
    return !shows(t, QStringLiteral("Riepilogo Intero Anno")) &&
           !shows(t, QStringLiteral("Elimina Denuncia"));
  });
  d().screenshot(QStringLiteral("monthly-returns-dm10"));
  // The runs of "DM10/M" and of the DMA jobs are built: their "OK" is on.
  d().waitUntil(QStringLiteral("OK on for DM10/M"),
                [&](const Tree& t) { return enabled(t, kButton, QStringLiteral("OK")); });
  choose(kReturns, QStringLiteral("Dma1"));
  d().waitUntil(QStringLiteral("OK on for Dma1"),
                [&](const Tree& t) { return enabled(t, kButton, QStringLiteral("OK")); });
  choose(kReturns, QStringLiteral("UniEMens-Dma2"));
  d().waitUntil(QStringLiteral("OK on for UniEMens-Dma2"),
                [&](const Tree& t) { return enabled(t, kButton, QStringLiteral("OK")); });

  closeMonthlyReturns();
  waitForMainWindow();
}

// The first opening of the monthly returns: the year's parameters dialog proposes the year
// before's values; the person corrects the ATECO code, is asked for the date of the office, and
// confirms; the shared settings file then holds the year's sections with the corrected code.
TEST_P(SuiteOnScreen, TheMonthlyReturnsWindowAsksForTheYearsParametersOnItsFirstOpening) {
  startAndSetPassword();
  // The window opens on the year its work area selects, the first of the school year under way.
  const int year = demoSchoolYear();
  const QString dm10 = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA %1").arg(year);
  const QString m770 = QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 %1").arg(year);
  const QString previousDm10 = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA %1").arg(year - 1);
  const QString dialog = QStringLiteral("PARAMETRI PER INVII TELEMATICI ANNO %1").arg(year);
  ASSERT_TRUE(d().setting(dm10, QStringLiteral("Parametri_")).isEmpty());
  const QString proposed = d().setting(previousDm10, QStringLiteral("Codice_Ateco"));
  // The demo set-up writes the parameters of the year before the window's.
  ASSERT_FALSE(proposed.isEmpty()) << "the demo set-up has no parameters for " << year - 1;

  logInFromTheMenu(QStringLiteral("RETRIBUZIONI"),
                   QStringLiteral("Generazione Denunce Mensili UniEmens INPS e DMA INPDAP"));
  // A fresh home has no printer yet: the one proposed is taken, whenever it is asked for.
  const auto takePrinterUntil = [&](const QString& title) {
    const Tree t = d().waitUntil(QStringLiteral("\"%1\" or the printer choice").arg(title), [&](const Tree& now) {
      return now.window(title) >= 0 || now.window(kPrinterChoice) >= 0;
    });
    if (t.window(kPrinterChoice) >= 0) {
      takeTheProposedPrinter();
    }
    d().waitForWindow(title);
  };
  takePrinterUntil(dialog);
  d().screenshot(QStringLiteral("monthly-returns-parameters"));
  const QString ateco = QStringLiteral("Cod. Ateco Ist.");
  d().waitUntil(QStringLiteral("the year before's ATECO code proposed"),
                [&](const Tree& t) { return textOf(t, dialog, kText, ateco) == proposed; });
  EXPECT_EQ(textOf(d().tree(), dialog, kText, QStringLiteral("Path File Generati")), QStringLiteral("C:\\EXPORT\\"));

  // The code corrected; the date of the office is missing, so "Ok" asks for it.
  d().click(dialog, kText, ateco);
  d().key(QStringLiteral("End"));
  for (int i = 0; i < 6; ++i) d().key(QStringLiteral("BackSpace"));
  d().type(QStringLiteral("855920"));
  d().click(dialog, kButton, QStringLiteral("Ok"));
  answerMessage(QStringLiteral("La data di decorrenza della carica è obbligatoria."));
  d().waitUntil(QStringLiteral("the date of the office in focus"), [&](const Tree& t) {
    const int box = t.find(t.window(dialog), kText, QStringLiteral("Data Carica"));
    return box >= 0 && t.nodes()[std::size_t(box)].focused;
  });
  EXPECT_TRUE(d().setting(dm10, QStringLiteral("Parametri_")).isEmpty());
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("01092020"));
  d().click(dialog, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(dialog);
  takePrinterUntil(kReturns);

  // The year's two sections, as the dialog showed them.
  EXPECT_EQ(d().setting(dm10, QStringLiteral("Codice_Ateco")), QStringLiteral("855920"));
  // Fixed-width codes are written between quotes, so that their blanks stay in place.
  EXPECT_EQ(d().setting(dm10, QStringLiteral("Parametri_")),
            QStringLiteral("\"0001      0001      0002      0002      \""));
  EXPECT_EQ(d().setting(dm10, QStringLiteral("Comp_Ordin")), d().setting(previousDm10, QStringLiteral("Comp_Ordin")));
  EXPECT_EQ(d().setting(dm10, QStringLiteral("Path_Files")), QStringLiteral("C:\\EXPORT\\"));
  EXPECT_EQ(d().setting(m770, QStringLiteral("Data_Carica")), QStringLiteral("01/09/2020"));
  EXPECT_EQ(d().setting(previousDm10, QStringLiteral("Codice_Ateco")), proposed);

  // "Parametri" shows the year's values; Esc leaves the file as it was.
  QByteArray before;
  {
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    before = settings.readAll();
  }
  d().click(kReturns, kButton, QStringLiteral("Parametri"));
  d().waitForWindow(dialog);
  d().waitUntil(QStringLiteral("the corrected ATECO code shown"),
                [&](const Tree& t) { return textOf(t, dialog, kText, ateco) == QLatin1String("855920"); });
  d().key(QStringLiteral("Escape"));
  d().waitForWindowGone(dialog);
  d().waitForWindow(kReturns);
  {
    QFile settings(d().settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before);
  }

  closeMonthlyReturns();
  waitForMainWindow();
}

// The attendance office adds a terminal site and finds it in the database as typed.
TEST_P(SuiteOnScreen, TheTerminalSitesWindowSavesANewSite) {
  startAndSetPassword();
  const QString sites = QStringLiteral("Tabella Sedi Terminali di Rilevazione Presenze");
  openPrintWindow(QStringLiteral("PRESENZE"), QStringLiteral("Gestione Tabella Sedi dei Terminali"), sites);
  d().screenshot(QStringLiteral("sites-window"));
  // The code field has the focus when the window opens; "9" is a site no one has yet.
  d().type(QStringLiteral("9"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the code made three characters"), [&](const Tree& t) {
    for (const int box : t.all(t.window(sites), QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].text == QLatin1String("009")) return true;
    return false;
  });
  d().click(sites, kText, QStringLiteral("Descrizione"));
  d().type(QStringLiteral("Portineria dell'ingresso nord"));
  d().click(sites, kButton, QStringLiteral("Salva"));

  const QString file = d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base"));
  ASSERT_FALSE(file.isEmpty());
  QString stored;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e_sedi"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    d().waitUntil(QStringLiteral("the site in the database"), [&](const Tree&) {
      QSqlQuery q(db);
      q.prepare(QStringLiteral("SELECT fs_sedi_desc, fs_sedi_amm1 FROM tb_peo_sedi_brondal WHERE fs_sedi_id = ?"));
      q.addBindValue(QStringLiteral("009"));
      if (!q.exec() || !q.next()) return false;
      stored = q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
      return true;
    });
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("e2e_sedi"));
  EXPECT_EQ(stored, QStringLiteral("Portineria dell'ingresso nord| "));
  d().waitForWindow(sites);
}

// The cell of the week grid of the modules window: day 0 is Sunday, column 0 and 1 the entry and
// exit of the first shift, 2 and 3 those of the second. The cells stand beside the names of the
// days, four in a row, from Sunday down to Saturday.
int weekCell(const Tree& t, int window, int day, int column) {
  const int sunday = t.find(window, kLabel, QStringLiteral("Domenica"));
  if (sunday < 0) return -1;
  const int container = t.nodes()[std::size_t(sunday)].parent;
  std::map<int, std::vector<int>> rows;
  for (const int box : t.all(window, QStringLiteral("text"))) {
    const Node& n = t.nodes()[std::size_t(box)];
    if (n.parent == container && !n.area.isEmpty()) rows[n.area.center().y()].push_back(box);
  }
  std::vector<std::vector<int>> grid;
  for (auto& [y, boxes] : rows) {
    if (boxes.size() != 4) continue;
    std::sort(boxes.begin(), boxes.end(),
              [&](int a, int b) { return t.nodes()[std::size_t(a)].area.x() < t.nodes()[std::size_t(b)].area.x(); });
    grid.push_back(boxes);
  }
  if (grid.size() != 7) return -1;
  return grid[std::size_t(day)][std::size_t(column)];
}

// The attendance office writes a module with two shifts on Tuesday: the totals follow the typed
// exits, an exit earlier than its entry is refused, the module is stored as typed, found again by
// its number and, assigned to no one, deleted.
TEST_P(SuiteOnScreen, TheModulesWindowSavesANewModuleWithTwoShifts) {
  startAndSetPassword();
  const QString modules = QStringLiteral("Tabella Moduli Orari ");
  openAttendanceWindow(QStringLiteral("Gestione Tabella Moduli Orari"), modules, true);
  d().screenshot(QStringLiteral("modules-window"));
  // The number field has the focus when the window opens; no site has a module 21.
  d().type(QStringLiteral("21"));
  d().key(QStringLiteral("Tab"));
  d().click(modules, kText, QStringLiteral("Descrizione"));
  d().type(QStringLiteral("Rientro il martedi"));

  const auto typeTime = [&](int day, int column, const QString& digits) {
    d().click(
        modules, [&](const Tree& t, int w) { return weekCell(t, w, day, column); },
        QStringLiteral("time cell of day %1, column %2").arg(day).arg(column));
    d().waitUntil(QStringLiteral("the time cell of day %1, column %2 in focus").arg(day).arg(column),
                  [&](const Tree& t) {
                    const int cell = weekCell(t, t.window(modules), day, column);
                    return cell >= 0 && t.nodes()[std::size_t(cell)].focused;
                  });
    d().key(QStringLiteral("ctrl+a"));
    d().type(digits);
  };
  // Monday 8-14; Tuesday 8-13 and 14:30-17:30; Wednesday 8:30 to 8:10, the same hour, which the
  // cell takes and the save refuses.
  typeTime(1, 0, QStringLiteral("800"));
  typeTime(1, 1, QStringLiteral("1400"));
  typeTime(2, 0, QStringLiteral("0800"));
  typeTime(2, 1, QStringLiteral("13"));
  typeTime(2, 2, QStringLiteral("1430"));
  typeTime(2, 3, QStringLiteral("1730"));
  typeTime(3, 0, QStringLiteral("0830"));
  typeTime(3, 1, QStringLiteral("0810"));
  d().click(modules, kText, QStringLiteral("Descrizione"));
  // The totals of the days: Monday 6 hours, Tuesday 5 and 3.
  const Tree totals = d().waitUntil(QStringLiteral("the totals of Monday and Tuesday"), [&](const Tree& t) {
    const QString shown = t.labels(t.window(modules));
    return shown.contains(QStringLiteral("06:00")) && shown.contains(QStringLiteral("05:00")) &&
           shown.contains(QStringLiteral("03:00"));
  });
  d().screenshot(QStringLiteral("modules-typed"));
  EXPECT_EQ(textOf(totals, modules, kText, QStringLiteral("Descrizione")), QStringLiteral("Rientro il martedi"));

  d().click(modules, kButton, QStringLiteral("Salva"));
  answerMessage(QStringLiteral("L'ora di uscita deve essere successiva all'ora di entrata"));
  // The focus is on Wednesday's exit: it gets a later time and the module is saved.
  d().waitUntil(QStringLiteral("Wednesday's exit in focus"), [&](const Tree& t) {
    const int cell = weekCell(t, t.window(modules), 3, 1);
    return cell >= 0 && t.nodes()[std::size_t(cell)].focused;
  });
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("1200"));
  d().click(modules, kButton, QStringLiteral("Salva"));

  const QVariantList header = waitForStored(
      QStringLiteral("module 21 in the database"),
      QStringLiteral("SELECT fs_orariom_sc, fs_orariom_desc FROM tb_peo_orariom WHERE fi_orariom_id = ?"), {21});
  ASSERT_EQ(header.size(), 2);
  EXPECT_TRUE(header[1].toString().startsWith(QStringLiteral("Rientro il martedi").leftJustified(36)))
      << header[1].toString().toStdString();
  QStringList days;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e_moduli"));
    db.setDatabaseName(d().setting(QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base")));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT fi_orario_day, ft_orario_e, ft_orario_u, ft_orario_er, ft_orario_ur FROM "
                             "tb_peo_orario WHERE fs_orario_sc = ? AND fi_orario_id = ? ORDER BY fi_orario_day"));
    q.addBindValue(header[0]);
    q.addBindValue(21);
    EXPECT_TRUE(q.exec());
    while (q.next())
      days << QStringLiteral("%1 %2-%3 %4-%5")
                  .arg(q.value(0).toString(), timeOf(q.value(1)), timeOf(q.value(2)), timeOf(q.value(3)),
                       timeOf(q.value(4)));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("e2e_moduli"));
  EXPECT_EQ(days, (QStringList{QStringLiteral("1 - -"), QStringLiteral("2 08:00-14:00 -"),
                               QStringLiteral("3 08:00-13:00 14:30-17:30"), QStringLiteral("4 08:30-12:00 -"),
                               QStringLiteral("5 - -"), QStringLiteral("6 - -"), QStringLiteral("7 - -")}));

  // The saved module is found again by its number.
  d().waitUntil(QStringLiteral("the editor cleared"), [&](const Tree& t) {
    return textOf(t, modules, kText, QStringLiteral("Descrizione")).isEmpty();
  });
  d().type(QStringLiteral("21"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("module 21 shown again"), [&](const Tree& t) {
    return textOf(t, modules, kText, QStringLiteral("Descrizione")) == QLatin1String("Rientro il martedi");
  });

  // No employee has it: it can be deleted, header and day rows, once the person confirms.
  d().click(modules, kButton, QStringLiteral("Cancella"));
  d().waitUntil(QStringLiteral("the question before deleting"), [](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Confermi la cancellazione del Record ?"));
  });
  d().click(
      modules, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
      QStringLiteral("button \"Sì\" of the question"));
  waitForStored(QStringLiteral("module 21 gone from the database"),
                QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_peo_orariom WHERE fi_orariom_id = ?) + "
                               "(SELECT COUNT(*) FROM tb_peo_orario WHERE fi_orario_id = ?)"),
                {21, 21}, [](const QVariantList& r) { return r[0].toInt() == 0; });
  d().waitUntil(QStringLiteral("the editor cleared after the deletion"), [&](const Tree& t) {
    return t.messageBox() < 0 && textOf(t, modules, kText, QStringLiteral("Descrizione")).isEmpty();
  });
}

// The attendance office adds a permit with its maximum duration and its keypad number.
TEST_P(SuiteOnScreen, TheJustificationCodesWindowSavesANewCode) {
  startAndSetPassword();
  const QString codes = QStringLiteral("Tabella dei Giustificativi (Tipi di Permesso)");
  openAttendanceWindow(QStringLiteral("Gestione Tabella Giustificativi"), codes, true);
  d().screenshot(QStringLiteral("codes-window"));
  // The code field has the focus when the window opens; "VM1" is a code no one has yet.
  d().type(QStringLiteral("VM1"));
  d().key(QStringLiteral("Tab"));
  d().click(codes, kText, QStringLiteral("Descrizione"));
  d().type(QStringLiteral("Visita medica specialistica"));
  choose(codes, QStringLiteral("Permesso"));
  d().click(codes, kText, QStringLiteral("Durata Max Permesso"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("130"));
  // The keypad number follows the duration.
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the duration written as a time"), [&](const Tree& t) {
    return textOf(t, codes, kText, QStringLiteral("Durata Max Permesso")) == QLatin1String("01:30");
  });
  // 20 is the keypad number of the overtime code: refused, the field back to 0, the focus on
  // "&Salva"; back in the field, 31 is free.
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("20"));
  d().key(QStringLiteral("Tab"));
  answerMessage(QStringLiteral("Il Codice è già associato al Tipo Registrazione <STR"));
  d().waitUntil(QStringLiteral("the focus on \"Salva\""), [&](const Tree& t) {
    const int salva = t.find(t.window(codes), kButton, QStringLiteral("Salva"));
    return salva >= 0 && t.nodes()[std::size_t(salva)].focused;
  });
  d().key(QStringLiteral("shift+Tab"));
  d().key(QStringLiteral("shift+Tab"));
  d().waitUntil(QStringLiteral("the keypad number in focus, back to 0"), [&](const Tree& t) {
    for (const int box : t.all(t.window(codes), QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].focused) return t.nodes()[std::size_t(box)].text == QLatin1String("0");
    return false;
  });
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("31"));
  d().click(codes, kButton, QStringLiteral("Salva"));

  const QVariantList row = waitForStored(
      QStringLiteral("the code VM1 in the database"),
      QStringLiteral("SELECT fs_assb_desc, fs_assb_tp_riga, ft_assb_max, fi_assb_int FROM tb_peo_assb WHERE "
                     "fs_assb_id = ? AND fs_assb_doc_ata = ? AND fs_assb_os = ?"),
      {QStringLiteral("VM1"), QStringLiteral("1"), QStringLiteral("SS")});
  ASSERT_EQ(row.size(), 4);
  EXPECT_EQ(row[0].toString(), QStringLiteral("Visita medica specialistica"));
  EXPECT_EQ(row[1].toString(), QStringLiteral("P"));
  EXPECT_EQ(timeOf(row[2]), QStringLiteral("01:30"));
  EXPECT_EQ(row[3].toInt(), 31);

  // The draft listing on the PDF printer: its lines are 73 characters, so the 80-column sheet is
  // offered, and the new code is on the first sheet under the title with the print date.
  choose(codes, QStringLiteral("Stampa"));
  choose(codes, QStringLiteral("Stampante"));
  d().click(codes, kButton, QStringLiteral("Stampa"));
  const QString question = QStringLiteral("Attenzione!");
  const Tree asked = d().waitForWindow(question);
  EXPECT_TRUE(asked.labels(asked.window(question)).contains(QStringLiteral("La Riga di Stampa è di  73 caratteri")))
      << asked.labels(asked.window(question)).toStdString();
  d().click(question, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(question);
  const QString content = saveThePdf(QDir(d().home()).filePath(QStringLiteral("giustificativi.pdf")));
  EXPECT_TRUE(content.contains(QStringLiteral("Foglio n. 0001"))) << content.toStdString();
  EXPECT_TRUE(content.contains(
      QRegularExpression(QStringLiteral("Brogliaccio Tipologie Registrazioni al \\d\\d/\\d\\d/\\d{4}"))))
      << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("VM1"))) << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("Visita medica"))) << content.toStdString();
  d().waitForWindow(codes);
}

// The draft listing of the codes in a file with TAB between the columns: a text file, never a
// workbook, under a ".txt" name although the person asked for ".xls"; its first line is the
// caption line with its "|", every line 73 characters ended by CR LF.
TEST_P(SuiteOnScreen, TheJustificationCodesWindowListsTheCodesInATabFile) {
  startAndSetPassword();
  const QString codes = QStringLiteral("Tabella dei Giustificativi (Tipi di Permesso)");
  openAttendanceWindow(QStringLiteral("Gestione Tabella Giustificativi"), codes, true);
  choose(codes, QStringLiteral("Stampa"));
  choose(codes, QStringLiteral("File"));
  d().click(codes, kText, QStringLiteral("Sep.Campo"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("9"));
  d().click(codes, kButton, QStringLiteral("Stampa"));
  const QString asked = QDir(d().home()).filePath(QStringLiteral("giustificativi.xls"));
  ASSERT_TRUE(typeInTheSaveDialog(asked));
  answerMessage(QStringLiteral("Elaborazione terminata"));

  const QString written = QDir(d().home()).filePath(QStringLiteral("giustificativi.txt"));
  EXPECT_FALSE(QFileInfo::exists(asked));
  EXPECT_FALSE(QFileInfo::exists(QDir(d().home()).filePath(QStringLiteral("giustificativi.xlsx"))));
  QFile file(written);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
  const QByteArray bytes = file.readAll();
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  const QList<QByteArray> lines = bytes.chopped(1).split('\n');
  ASSERT_GE(lines.size(), 2);
  for (const QByteArray& line : lines) {
    EXPECT_TRUE(line.endsWith('\r')) << line.constData();
    EXPECT_EQ(line.size(), 74) << line.constData();
  }
  EXPECT_TRUE(lines.first().startsWith('|')) << lines.first().constData();
  EXPECT_FALSE(lines.first().contains('\t')) << lines.first().constData();
  const auto pe08 = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains("PE08"); });
  ASSERT_NE(pe08, lines.end());
  EXPECT_TRUE(pe08->startsWith('\t')) << pe08->constData();
  EXPECT_TRUE(pe08->contains("02:00")) << pe08->constData();
  d().waitForWindow(codes);
}

// The attendance office prints the monthly sheets of the ATA staff for October to a text file:
// a file of text (a workbook's name ends in ".txt"), every line closed by CR LF, Windows-1252, one
// sheet for each employee with his days and the signature lines.
TEST_P(SuiteOnScreen, TheAttendanceSheetsOfAMonthGoToATextFile) {
  startAndSetPassword();
  const QString sheets = QStringLiteral("STAMPA FOGLI PRESENZA");
  openAttendanceWindow(QStringLiteral("Stampa Fogli di Presenza del Personale"), sheets, true);
  d().screenshot(QStringLiteral("attendance-sheets"));
  chooseMonth(sheets, 9);  // OTTOBRE
  // The demo's clocks leave days with an odd number of punches: they are skipped without a word.
  choose(sheets, QStringLiteral("Salta Timbrature incoerenti"));
  choose(sheets, QStringLiteral("File"));
  d().click(sheets, kButton, QStringLiteral("OK"));
  const QString asked = QDir(d().home()).filePath(QStringLiteral("fogli_ottobre.xls"));
  ASSERT_TRUE(typeInTheSaveDialog(asked));
  // An employee without a module in the month is told about on the way; the run ends with its
  // end message.
  const QStringList seen = answerTheRunsMessages();
  ASSERT_TRUE(!seen.isEmpty() && seen.last().contains(QStringLiteral("Elaborazione terminata")))
      << seen.join(QStringLiteral(" | ")).toStdString();
  for (qsizetype i = 0; i + 1 < seen.size(); ++i)
    EXPECT_TRUE(seen[i].contains(QStringLiteral("modulo orario"))) << seen[i].toStdString();

  EXPECT_FALSE(QFileInfo::exists(asked));
  const QString written = QDir(d().home()).filePath(QStringLiteral("fogli_ottobre.txt"));
  QFile file(written);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
  const QByteArray bytes = file.readAll();
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"),
                                        QStringLiteral("-t"), QStringLiteral("UTF-8"), written});
  ASSERT_TRUE(iconv.waitForFinished(60000));
  EXPECT_EQ(iconv.exitCode(), 0);
  const QStringList lines = QString::fromUtf8(iconv.readAllStandardOutput()).split(QStringLiteral("\r\n"));
  const int started = int(lines.filter(QStringLiteral("  FOGLIO DI PRESENZA DEL MESE DI OTTOBRE ")).size());
  const int whole = int(lines.filter(QStringLiteral("PER PRESA VISIONE")).size());
  EXPECT_GT(whole, 0);
  EXPECT_GE(started, whole);
  int days = 0;
  for (const QString& line : lines)
    if (line.size() == 132 && line.mid(5, 4).endsWith(QLatin1Char('.')) && line.at(2) != QLatin1Char('*'))
      ++days;
  EXPECT_EQ(days, whole * 31);
  EXPECT_EQ(lines.filter(QStringLiteral("  GIORNO  MOTIVO ASSENZA      SERVIZ.")).size(), whole);
  d().waitForWindow(sheets);
}

// The attendance office lists the punches of October to text files, employee by employee and
// then day by day: every row of 80 characters, each complete pair with the hours between its two
// times, and the punches of a row are those the database holds for that employee on that day.
TEST_P(SuiteOnScreen, ThePunchListingsOfAMonthGoToTextFiles) {
  startAndSetPassword();
  const QString sheets = QStringLiteral("STAMPA FOGLI PRESENZA");
  openAttendanceWindow(QStringLiteral("Stampa Fogli di Presenza del Personale"), sheets, true);
  chooseMonth(sheets, 9);  // OTTOBRE

  // One listing to a text file: the messages of the run answered up to its end message, the file
  // read back through iconv.
  const auto list = [&](const QString& kind, const QString& name) {
    choose(sheets, kind);
    choose(sheets, QStringLiteral("File"));
    d().click(sheets, kButton, QStringLiteral("OK"));
    const QString written = QDir(d().home()).filePath(name);
    EXPECT_TRUE(typeInTheSaveDialog(written));
    const QStringList seen = answerTheRunsMessages();
    EXPECT_TRUE(!seen.isEmpty() && seen.last().contains(QStringLiteral("Elaborazione terminata")))
        << seen.join(QStringLiteral(" | ")).toStdString();
    d().waitForWindow(sheets);
    QFile file(written);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"),
                                          QStringLiteral("-t"), QStringLiteral("UTF-8"), written});
    EXPECT_TRUE(iconv.waitForFinished(60000));
    EXPECT_EQ(iconv.exitCode(), 0);
    return QString::fromUtf8(iconv.readAllStandardOutput()).split(QStringLiteral("\r\n"));
  };
  // The hours between two times "hh:mm:ss" of one day, "hh.mm".
  const auto hours = [](const QString& from, const QString& to) {
    const int m = QTime::fromString(to, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() / 60000 -
                  QTime::fromString(from, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() / 60000;
    return QStringLiteral("%1.%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
  };
  // Whether the database holds both punches of a pair for the employee on the day (dd/mm/yyyy).
  const auto stored = [&](const QString& what, const QString& where, const QString& who, const QString& day,
                          const QString& in, const QString& out) {
    waitForStored(what,
                  QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef b JOIN tb_cnl_dip d ON d.fs_dip_id = "
                                 "b.fs_bdgdef_dip WHERE ") +
                      where +
                      QStringLiteral(" = ? AND date(b.fd_bdgdef_day) = ? AND "
                                     "strftime('%H:%M:%S', b.ft_bdgdef_hour) IN (?, ?)"),
                  {who, QDate::fromString(day, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate), in, out},
                  [](const QVariantList& row) { return row.value(0).toInt() == 2; });
  };

  // By employee: a page for each employee with punches, his badge in the title.
  const QStringList byEmployee = list(QStringLiteral("Timbr. per Dipendente"), QStringLiteral("timbrature.txt"));
  const QRegularExpression title(QStringLiteral("TIMBRATURE dal 01/10/\\d{4} al 31/10/\\d{4} di "));
  const QRegularExpression badgeOf(QStringLiteral(" Badge:(\\S+)"));
  QString badge;
  QSet<QString> titles;
  int pairs = 0;
  bool checked = false;
  for (const QString& line : byEmployee) {
    if (const auto m = title.match(line); m.hasMatch()) {
      titles.insert(line);
      badge = badgeOf.match(line).captured(1);
      continue;
    }
    if (!line.startsWith(QLatin1Char('|'))) continue;
    EXPECT_EQ(line.size(), 80) << line.toStdString();
    const QString in = line.mid(12, 8), out = line.mid(23, 8);
    if (!in.contains(QLatin1Char(':')) || !out.contains(QLatin1Char(':'))) continue;
    EXPECT_EQ(line.mid(34, 5), hours(in, out)) << line.toStdString();
    ++pairs;
    // The first pair whose row shows its day, of an employee with a badge, against the database.
    if (!checked && !line.mid(1, 10).trimmed().isEmpty() && !badge.isEmpty()) {
      stored(QStringLiteral("the first pair of the listing by employee"), QStringLiteral("d.fs_dip_cod_st"), badge,
             line.mid(1, 10), in, out);
      checked = true;
    }
  }
  EXPECT_TRUE(checked);
  // One legend under each employee listed.
  EXPECT_GT(titles.size(), 0);
  EXPECT_GT(pairs, 0);
  EXPECT_EQ(byEmployee.filter(QStringLiteral("(*)=Scritture inserite manualmente dall'utente")).size(),
            titles.size());

  // By day: a page for each day with punches, each employee's name on his first row of the day.
  const QStringList byDay = list(QStringLiteral("Timbr. per Giorno"), QStringLiteral("giorni.txt"));
  const QRegularExpression dayTitle(QStringLiteral("TIMBRATURE del  giorno \\S+ (\\d\\d/10/\\d{4})"));
  QString day, name;
  int days = 0;
  pairs = 0;
  checked = false;
  for (const QString& line : byDay) {
    if (const auto m = dayTitle.match(line); m.hasMatch()) {
      ++days;
      day = m.captured(1);
      name.clear();
      continue;
    }
    if (!line.startsWith(QLatin1Char('|'))) continue;
    EXPECT_EQ(line.size(), 80) << line.toStdString();
    if (!line.mid(1, 23).trimmed().isEmpty()) name = line.mid(1, 23).trimmed();
    const QString in = line.mid(25, 8), out = line.mid(36, 8);
    if (!in.contains(QLatin1Char(':')) || !out.contains(QLatin1Char(':'))) continue;
    EXPECT_EQ(line.mid(47, 5), hours(in, out)) << line.toStdString();
    ++pairs;
    if (!checked && !name.isEmpty() && name.size() < 23) {
      stored(QStringLiteral("the first pair of the listing by day"),
             QStringLiteral("TRIM(d.fs_dip_cogn) || ' ' || TRIM(d.fs_dip_nome)"), name, day, in, out);
      checked = true;
    }
  }
  EXPECT_TRUE(checked);
  EXPECT_GT(days, 0);
  EXPECT_GT(pairs, 0);
  d().waitForWindow(sheets);
}

// The attendance office moves the schedule modules to site 5, which gets the standard modules,
// and changes the exchange folder of the time clocks: "&Ok" first asks for the date of the last
// reading, then saves the folder with its final "\" and closes.
TEST_P(SuiteOnScreen, TheAttendanceParametersDialogSeedsANewSiteAndSavesTheFolder) {
  startAndSetPassword();
  const QString parameters = QStringLiteral("Parametri Gestione Fogli Presenza del Personale");
  openAttendanceWindow(QStringLiteral("Parametri Gestione Presenze"), parameters, false);
  d().screenshot(QStringLiteral("parameters-dialog"));
  EXPECT_EQ(textOf(d().tree(), parameters, kText, QStringLiteral("Cartella ")), QStringLiteral("C:\\PRESENZE\\"));

  // The site of the modules, the field after the external clocks' box: 5, a site without module 1,
  // gets the two standard modules with their day rows as soon as the field is left.
  const QString clocks = QStringLiteral("Gestione Timbrature da Ril. Esterni");
  for (const bool ticked : {false, true}) {
    d().click(parameters, kBox, clocks);
    d().waitUntil(QStringLiteral("the external clocks' box %1").arg(ticked ? "ticked" : "unticked"),
                  [&](const Tree& t) {
                    const int box = t.find(t.window(parameters), kBox, clocks);
                    return box >= 0 && t.nodes()[std::size_t(box)].checked == ticked;
                  });
  }
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the site of the modules in focus"), [&](const Tree& t) {
    for (const int box : t.all(t.window(parameters), QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].focused) return t.nodes()[std::size_t(box)].text == QLatin1String("0001");
    return false;
  });
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("5"));
  d().key(QStringLiteral("Tab"));
  const QVariantList seeded = waitForStored(
      QStringLiteral("the standard modules of site 0005"),
      QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_peo_orario WHERE fs_orario_sc = ?), "
                     "(SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = 1), "
                     "(SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = 2)"),
      {QStringLiteral("0005"), QStringLiteral("0005"), QStringLiteral("0005")},
      [](const QVariantList& r) { return r[0].toInt() == 14; });
  ASSERT_EQ(seeded.size(), 3);
  EXPECT_EQ(seeded[1].toString(), QStringLiteral("Servizio 36 h su 6 gg.").leftJustified(36) + QStringLiteral("001nssssss2160"));
  EXPECT_EQ(seeded[2].toString(), QStringLiteral("Servizio 36 h su 5 gg.").leftJustified(36) + QStringLiteral("001nsssssn2160"));
  d().click(parameters, kText, QStringLiteral("Cartella "));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("D:\\TIMBRATURE"));
  d().click(parameters, kButton, QStringLiteral("Ok"));
  // The clocks are read from files, and the demo has no date of the last reading.
  answerMessage(QStringLiteral("La Data dell'ultima lettura da Rielvatore è obbligatoria"));
  d().waitUntil(QStringLiteral("the date of the last reading in focus"), [&](const Tree& t) {
    const int box = t.find(t.window(parameters), kText, QStringLiteral("Data Ultima Lettura"));
    return box >= 0 && t.nodes()[std::size_t(box)].focused;
  });
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("10012025"));
  d().click(parameters, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(parameters);

  const QVariantList row = waitForStored(
      QStringLiteral("the new folder in the parameters"),
      QStringLiteral("SELECT fs_parm_path_file, fs_parm_ult_dt, fs_parm_cod_sc FROM tb_peo_parm_brondal WHERE "
                     "fs_parm_id = ?"),
      {QStringLiteral("0001")}, [](const QVariantList& r) { return r[0].toString() != QLatin1String("C:\\PRESENZE\\"); });
  ASSERT_EQ(row.size(), 3);
  EXPECT_EQ(row[0].toString(), QStringLiteral("D:\\TIMBRATURE\\"));
  EXPECT_EQ(row[2].toString(), QStringLiteral("0005"));
  EXPECT_EQ(row[1].toDate(), QDate(2025, 1, 10)) << row[1].toString().toStdString();
  waitForMainWindow();
}

// The punch window reads the demo's time-clock files of November: the period typed, the work
// "Acquisizione " chosen (its month folder proposed and listed), every file of the list taken, the
// questions of the special lines answered Yes (skip, or keep without the code), the count read;
// then the punches are in the database, the keypad-99 entry with its added pair.
TEST_P(SuiteOnScreen, ThePunchWindowAcquiresTheDemoTimeClockFiles) {
  startAndSetPassword();
  const QString punches = QStringLiteral("GESTIONE TIMBRATURE");
  openAttendanceWindow(QStringLiteral("Gestione Timbrature"), punches, false);
  d().screenshot(QStringLiteral("punches-window"));
  // November of the school year before the demo's.
  const int year = demoSchoolYear() - 1;
  const QString y = QString::number(year);
  d().click(punches, kText, QStringLiteral("Da Data "));
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("0111") + y);
  d().click(punches, kText, QStringLiteral("A Data"));
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("3011") + y);
  d().click(
      punches,
      [](const Tree& t, int window) {
        for (const QString& role : kBox)
          for (const int box : t.all(window, role))
            if (t.nodes()[std::size_t(box)].name.trimmed() == QLatin1String("Acquisizione")) return box;
        return -1;
      },
      QStringLiteral("the work \"Acquisizione\""));
  d().waitUntil(QStringLiteral("the month folder proposed"), [&](const Tree& t) {
    for (const int box : t.all(t.window(punches), QStringLiteral("text")))
      if (t.nodes()[std::size_t(box)].text == y + QStringLiteral("-11")) return true;
    return false;
  });
  choose(punches, QStringLiteral("Importa tutti i file della lista"));
  d().screenshot(QStringLiteral("punches-acquisition"));
  d().click(punches, kButton, QStringLiteral("Acquisisci le Timbrature"));
  // Every question answered with its default, Yes; the count closes the run.
  // One question follows the other at once: each is told from the one before by its text.
  QString last;
  for (int i = 0; i < 20; ++i) {
    const QString before = last;
    d().waitUntil(QStringLiteral("a new message of the acquisition"), [&](const Tree& t) {
      if (t.messageBox() < 0) return false;
      const QString now = t.labels(t.messageBox());
      if (now == before) return false;
      last = now;
      return true;
    });
    d().key(QStringLiteral("Return"));
    if (last.contains(QLatin1String("Sono state acquisite"))) break;
  }
  d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  EXPECT_TRUE(last.contains(QLatin1String("Sono state acquisite n. <"))) << last.toStdString();

  const QVariantList counted = waitForStored(
      QStringLiteral("the punches of November"),
      QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN fs_bdgdef_fn = '104' AND fs_bdgdef_eu = '0*' THEN 1 ELSE 0 END), "
                     "SUM(CASE WHEN fs_bdgdef_fn = 'STR' THEN 1 ELSE 0 END) FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? "
                     "AND fd_bdgdef_day < ?"),
      {QDate(year, 11, 1), QDate(year, 12, 1)}, [](const QVariantList& r) { return r[0].toInt() > 0; });
  ASSERT_EQ(counted.size(), 3);
  EXPECT_TRUE(last.contains(QStringLiteral("Sono state acquisite n. < %1> timbrature").arg(counted[0].toInt())))
      << last.toStdString();
  EXPECT_EQ(counted[1].toInt(), 1);
  EXPECT_EQ(counted[2].toInt(), 1);
  const QVariantList notes = waitForStored(
      QStringLiteral("the notes of the punches"),
      QStringLiteral("SELECT COUNT(*) FROM tb_peo_note_brondal WHERE fs_ora_data LIKE ?"),
      {y + QStringLiteral("-11-%")}, [](const QVariantList& r) { return r[0].toInt() > 0; });
  EXPECT_EQ(notes[0].toInt(), 3);
  d().waitForWindow(punches);
}

// The staff list of the punch window, at the screen's size: the row of "CANTÙ NICOLÒ" shows the
// accents of its capitals whole. In the row's picture the highest ink of a column is, for most
// columns, a capital's top; the accents rise above it, inside the row, not cut at its top edge.
TEST_P(SuiteOnScreen, ThePunchWindowsStaffListShowsTheAccentsWhole) {
  startAndSetPassword();
  const QString punches = QStringLiteral("GESTIONE TIMBRATURE");
  openAttendanceWindow(QStringLiteral("Gestione Timbrature"), punches, false);
  d().click(punches, kText, QStringLiteral("Da Cognome"));
  d().type(QStringLiteral("CANS"));
  d().click(punches, kText, QStringLiteral("A  Cognome"));
  d().type(QStringLiteral("CANU"));
  d().click(punches, kButton, QStringLiteral("Ricerca"));
  QRect row;
  d().waitUntil(QStringLiteral("the row of CANTÙ NICOLÒ"), [&](const Tree& t) {
    for (const int item : t.all(t.window(punches), QStringLiteral("list item")))
      if (t.nodes()[std::size_t(item)].name.startsWith(QStringLiteral("CANTÙ ")) &&
          t.nodes()[std::size_t(item)].name.contains(QStringLiteral("|NICOLÒ "))) {
        row = t.visibleArea(item);
        return row.height() > 4 && row.width() > 40;
      }
    return false;
  });
  const QImage picture = d().picture(row);
  ASSERT_FALSE(picture.isNull());
  // The row's background is its commonest colour; ink is what stands well apart from it.
  QHash<QRgb, int> colours;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++colours[picture.pixel(x, y)];
  QRgb background = 0;
  for (auto it = colours.cbegin(); it != colours.cend(); ++it)
    if (it.value() > colours.value(background)) background = it.key();
  const auto ink = [&](int x, int y) {
    return std::abs(qGray(picture.pixel(x, y)) - qGray(background)) > 90;
  };
  QHash<int, int> tops;
  int highest = picture.height();
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (ink(x, y)) {
        ++tops[y];
        highest = std::min(highest, y);
        break;
      }
  int capitals = -1;
  for (auto it = tops.cbegin(); it != tops.cend(); ++it)
    if (capitals < 0 || it.value() > tops.value(capitals)) capitals = it.key();
  d().screenshot(QStringLiteral("punches-staff-accents"));
  ASSERT_GE(capitals, 0) << "no text in the row";
  EXPECT_GE(highest, 1) << "the accents start at the row's top edge, cut";
  EXPECT_GE(capitals - highest, 2) << "accents " << highest << ", capitals " << capitals << ", row "
                                   << row.height();
}

// The register of credits and debits: an employee picked from the search, a permit typed with its
// start and end (the duration shown), an opening credit by its duration alone, an entry changed,
// one deleted, then the removal of the period for the employee. The year 2031 holds no demo entry.
TEST_P(SuiteOnScreen, TheCreditsRegisterKeepsAnEmployeesEntries) {
  startAndSetPassword();
  const QString reg = QStringLiteral("GESTIONE DEBITI/CREDITI DI LAVORO");
  openAttendanceWindow(QStringLiteral("Gestione Permessi e Lavoro Straordinario"), reg, false);
  d().screenshot(QStringLiteral("credits-window"));
  d().click(reg, kText, QStringLiteral("dal"));
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("01012031"));
  d().click(reg, kText, QStringLiteral("al"));
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("31122031"));
  d().click(reg, kButton, QStringLiteral("Ricerca"));
  // The second employee of the list (the first one is shown chosen already, and the list reacts to a
  // new choice).
  QString line;
  const auto employee = [&line](const Tree& t, int window) {
    int seen = 0;
    for (const int item : t.all(window, QStringLiteral("list item"))) {
      const QString name = t.nodes()[std::size_t(item)].name;
      if (name.size() >= 49 && name.at(20) == QLatin1Char('|') && name.at(48) == QLatin1Char('|') && ++seen == 2) {
        line = name;
        return item;
      }
    }
    return -1;
  };
  d().waitUntil(QStringLiteral("the staff listed"), [&](const Tree& t) { return employee(t, t.window(reg)) >= 0; });
  d().click(reg, employee, QStringLiteral("the second employee of the list"));
  const QString id = line.mid(42, 6).trimmed();
  const QString surname = line.left(20).trimmed();
  ASSERT_FALSE(id.isEmpty());
  const auto entries = [&](const QString& condition, int expected) {
    waitForStored(QStringLiteral("%1 entries where %2").arg(expected).arg(condition),
                  QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND fd_assbdip_data >= ? "
                                 "AND fd_assbdip_data < ? AND ") + condition,
                  {id, QDate(2031, 1, 1), QDate(2032, 1, 1)},
                  [expected](const QVariantList& r) { return r[0].toInt() == expected; });
  };

  // A permit from 08:30 to 12:15.
  d().click(reg, kButton, QStringLiteral("Nuovo  Rec."));
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("15012031"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("PE08"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("830"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("1215"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the duration 03:45"), [&](const Tree& t) {
    return textOf(t, reg, kText, QStringLiteral("Durata")) == QLatin1String("03:45");
  });
  d().screenshot(QStringLiteral("credits-permit"));
  d().click(reg, kButton, QStringLiteral("Salva"));
  entries(QStringLiteral("fs_assbdip_codass = 'PE08' AND fs_assbdip_desc = 'Servizio'"), 1);

  // An opening credit by its duration: the date field has the focus again.
  d().waitUntil(QStringLiteral("the fields emptied"), [&](const Tree& t) {
    return textOf(t, reg, kText, QStringLiteral("Ora In")).isEmpty();
  });
  d().key(QStringLiteral("Home"));
  d().type(QStringLiteral("16012031"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("SICL"));
  d().key(QStringLiteral("Tab"));
  // The credit code takes the duration alone: the focus goes there.
  d().waitUntil(QStringLiteral("the duration field in focus"), [&](const Tree& t) {
    const int field = t.find(t.window(reg), kText, QStringLiteral("Durata"));
    return field >= 0 && t.nodes()[std::size_t(field)].focused;
  });
  d().type(QStringLiteral("130"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("start 00:01 and end 01:31"), [&](const Tree& t) {
    return textOf(t, reg, kText, QStringLiteral("Ora In")) == QLatin1String("00:01") &&
           textOf(t, reg, kText, QStringLiteral("Ora Fi")) == QLatin1String("01:31");
  });
  d().click(reg, kButton, QStringLiteral("Salva"));
  entries(QStringLiteral("fs_assbdip_codass = 'SICL' AND fs_assbdip_tp = 'T'"), 1);

  // The permit changed: a note of its own.
  const auto entryOf = [](const QString& code) {
    return [code](const Tree& t, int window) {
      for (const int item : t.all(window, QStringLiteral("list item")))
        if (t.nodes()[std::size_t(item)].name.contains(QLatin1Char('|') + code + QLatin1Char('|'))) return item;
      return -1;
    };
  };
  d().waitUntil(QStringLiteral("both entries listed"), [&](const Tree& t) {
    return entryOf(QStringLiteral("PE08"))(t, t.window(reg)) >= 0 && entryOf(QStringLiteral("SICL"))(t, t.window(reg)) >= 0;
  });
  d().click(reg, entryOf(QStringLiteral("PE08")), QStringLiteral("the permit in the list"));
  d().waitUntil(QStringLiteral("the permit in the fields"), [&](const Tree& t) {
    return textOf(t, reg, kText, QStringLiteral("Ora In")) == QLatin1String("08:30");
  });
  d().click(reg, kText, QStringLiteral("Nota su Operazione"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("Visita medica"));
  d().click(reg, kButton, QStringLiteral("Salva"));
  entries(QStringLiteral("fs_assbdip_codass = 'PE08' AND fs_assbdip_desc = 'Visita medica'"), 1);

  // The credit deleted.
  d().click(reg, entryOf(QStringLiteral("SICL")), QStringLiteral("the credit in the list"));
  d().waitUntil(QStringLiteral("the credit in the fields"), [&](const Tree& t) {
    return textOf(t, reg, kText, QStringLiteral("Durata")) == QLatin1String("01:30");
  });
  d().click(reg, kButton, QStringLiteral("Cancella"));
  d().waitUntil(QStringLiteral("the question before deleting"), [](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Confermi la cancellazione del Record ?"));
  });
  d().click(
      reg, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
      QStringLiteral("button \"Sì\" of the question"));
  entries(QStringLiteral("fs_assbdip_codass = 'SICL'"), 0);

  // The removal of the year for the employee's surname.
  choose(reg, QStringLiteral("Cancellazione Debiti/Crediti"));
  d().click(reg, kText, QStringLiteral("Da Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(surname);
  d().click(reg, kText, QStringLiteral("A  Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(surname);
  d().click(reg, kButton, QStringLiteral("Cancellazione Scritture"));
  d().waitUntil(QStringLiteral("the question before the removal"), [](const Tree& now) {
    return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("Prosegui ?"));
  });
  d().click(
      reg, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
      QStringLiteral("button \"Sì\" of the removal"));
  d().waitUntil(QStringLiteral("the removal done"), [](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("La rimozione è avvenuta regolarmente"));
  });
  d().key(QStringLiteral("Return"));
  entries(QStringLiteral("1 = 1"), 0);
  d().waitForWindow(reg);
}

// A click on the line already chosen is heard: after a search the first employee is chosen, and a
// click on him opens his entries, as a click on any other employee does.
TEST_P(SuiteOnScreen, TheCreditsRegisterAnswersAClickOnTheEmployeeAlreadyChosen) {
  startAndSetPassword();
  const QString reg = QStringLiteral("GESTIONE DEBITI/CREDITI DI LAVORO");
  openAttendanceWindow(QStringLiteral("Gestione Permessi e Lavoro Straordinario"), reg, false);
  d().click(reg, kButton, QStringLiteral("Ricerca"));
  QString first;
  const auto chosen = [&first](const Tree& t, int window) {
    for (const int item : t.all(window, QStringLiteral("list item"))) {
      const QString name = t.nodes()[std::size_t(item)].name;
      if (name.size() >= 49 && name.at(20) == QLatin1Char('|') && name.at(48) == QLatin1Char('|')) {
        first = name;
        return item;
      }
    }
    return -1;
  };
  const auto newEntry = [&](const Tree& t) {
    const int button = t.find(t.window(reg), kButton, QStringLiteral("Nuovo  Rec."));
    return button < 0 ? -1 : int(t.nodes()[std::size_t(button)].enabled);
  };
  const Tree listed = d().waitUntil(
      QStringLiteral("the staff listed, the first one chosen"),
      [&](const Tree& t) { return t.messageBox() < 0 && chosen(t, t.window(reg)) >= 0 && newEntry(t) == 0; });
  // Chosen by the search, the first employee's entries are not open yet.
  EXPECT_EQ(newEntry(listed), 0);
  d().screenshot(QStringLiteral("credits-first-chosen"));
  d().click(reg, chosen, QStringLiteral("the first employee of the list, already chosen"));
  d().waitUntil(QStringLiteral("the entries of %1 open").arg(first.left(20).trimmed()),
                [&](const Tree& t) { return t.messageBox() < 0 && newEntry(t) == 1; });
  d().screenshot(QStringLiteral("credits-first-open"));
}

// The terminal export on the demo: terminal 1 with its referents, every employee with a badge,
// and the terminal's files in its folder under the exchange folder of the parameters.
TEST_P(SuiteOnScreen, TheTerminalFilesAreExportedIntoTheTerminalsFolder) {
  startAndSetPassword();
  logInFromTheMenu(QStringLiteral("PRESENZE"), QStringLiteral("Creazione Flusso Dati Verso i Terminali"));
  // The demo selects a school that is not the site of its modules: the window says so once.
  answerMessage(QStringLiteral("non è la sede dei moduli orari"));
  QString window;
  d().waitUntil(QStringLiteral("the schedules window"), [&](const Tree& t) {
    for (const auto& n : t.nodes())
      if (n.name.startsWith(QLatin1String("GESTIONE ORARI DIPENDENTI - Anno Sc. ")) && t.window(n.name) >= 0) {
        window = n.name;
        return true;
      }
    return false;
  });
  d().screenshot(QStringLiteral("schedules-export"));
  // The terminal number is the field before the first referent.
  d().click(window, kText, QStringLiteral("REFERENTI    1° Dip."));
  d().key(QStringLiteral("shift+Tab"));
  d().type(QStringLiteral("1"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the terminal's site"), [&](const Tree& t) {
    return t.find(t.window(window), {QStringLiteral("label")}, QStringLiteral("Sede centrale - ingresso")) >= 0;
  });
  choose(window, QStringLiteral("Esporta tutti i dipendenti con numero di Badge"));
  d().click(window, kButton, QStringLiteral("Esporta"));
  const QString folder =
      QDir(d().home()).filePath(QStringLiteral(".local/share/BrondalReport/C/PRESENZE/001/"));
  // The summary names the terminal's folder as this machine writes it.
  const QString summary =
      QStringLiteral("Sono Stati Esportati in ") + QDir::toNativeSeparators(folder) + QLatin1Char(':');
  d().waitUntil(QStringLiteral("the summary"), [&](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(summary);
  });
  d().key(QStringLiteral("Return"));
  // The listing is opened with the desktop's program at once; without one the suite says so.
  QElapsedTimer since;
  since.start();
  const Tree after = d().waitUntil(QStringLiteral("the listing opened or its message"), [&](const Tree& t) {
    if (t.messageBox() >= 0) return !t.labels(t.messageBox()).contains(summary);
    return since.elapsed() > 3000;
  });
  if (after.messageBox() >= 0) {
    EXPECT_TRUE(after.labels(after.messageBox()).contains(QStringLiteral("Lista_Dip_001.log> non è stato aperto")));
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  }
  for (const char* name : {"Lista_Dip.001", "Lista_Dip_001.log", "Lista_Ora.txt", "Lista_Per.txt", "Rubri_Dip.txt",
                           "Rubri_For.txt"})
    EXPECT_TRUE(QFileInfo::exists(folder + QString::fromLatin1(name))) << name;
  QFile list(folder + QStringLiteral("Lista_Dip.001"));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const QByteArray bytes = list.readAll();
  ASSERT_GT(bytes.size(), 256);
  EXPECT_EQ(bytes.size() % 256, 0);
  EXPECT_TRUE(bytes.startsWith("Release"));
  QFile listing(folder + QStringLiteral("Lista_Dip_001.log"));
  ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = listing.readAll().split('\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(lines[1], QByteArray("COGNOME E NOME                          |N.BADGE   |R|\r"));
  EXPECT_EQ(qsizetype(lines.size() - 3), qsizetype(bytes.size() / 256 - 1)) << "one listing line per record";
  d().waitForWindow(window);
}

// The withholding links of the demo's year before copied into the work area's year with "Crea
// Tutti i Collegamenti", shown on the preview over two pages and counted in the database; then the
// links of one appointment type of that year removed after the question.
TEST_P(SuiteOnScreen, TheWithholdingLinksAreCopiedIntoTheNewYearAndRemoved) {
  startAndSetPassword();
  openPrintWindow(QStringLiteral("BILANCIO"), QStringLiteral("Generazione Collegamenti Ritenute/Conti"), kLinks);
  // The demo's links are of the year before the work area's, with a few already in the area's.
  const QVariantList years = waitForStored(QStringLiteral("the years of the links"),
                                           QStringLiteral("SELECT MIN(fs_ritcnt_anno), MAX(fs_ritcnt_anno) FROM tb_cnt_ritcnt"), {});
  const QString origin = years.value(0).toString();
  const QString year = years.value(1).toString();
  ASSERT_EQ(origin.toInt() + 1, year.toInt()) << origin.toStdString() << " " << year.toStdString();
  const QString countOfYear = QStringLiteral("SELECT COUNT(*) FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = ?");
  const int before = waitForStored(QStringLiteral("the links of the year"), countOfYear, {year}).value(0).toInt();

  // The origin year: the box under "Origine".
  d().click(kLinks, kText, QStringLiteral("Anno: Origine"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(origin);
  const auto everyLink = [](const Tree& t, int w) {
    for (const int box : t.all(w, QStringLiteral("check box")))
      if (t.nodes()[std::size_t(box)].name.contains(QLatin1String("Tutti i Collegamenti"))) return box;
    return -1;
  };
  d().click(kLinks, everyLink, QStringLiteral("\"Crea Tutti i Collegamenti\""));
  d().click(kLinks, kButton, QStringLiteral("OK"));
  const Tree told = d().waitUntil(QStringLiteral("the count of the links created"), [](const Tree& now) {
    return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(QStringLiteral("Sono Stati creati n."));
  });
  const QRegularExpressionMatch created =
      QRegularExpression(QStringLiteral("Sono Stati creati n\\.  (\\d+) nuovi collegamenti\\.")).match(told.labels(told.messageBox()));
  ASSERT_TRUE(created.hasMatch()) << told.labels(told.messageBox()).toStdString();
  d().key(QStringLiteral("Return"));
  const Tree preview = d().waitForWindow(kPreview);
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pagina 1 di (\\d+)$")).match(pageLabel(preview));
  ASSERT_TRUE(pages.hasMatch()) << pageLabel(preview).toStdString();
  EXPECT_GE(pages.captured(1).toInt(), 2);
  EXPECT_TRUE(previewText(preview).contains(QStringLiteral("Tabella collegamenti Ritenute/conti Anno: ") + year))
      << previewText(preview).toStdString();
  d().screenshot(QStringLiteral("withholding-links-preview"));
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  d().waitForWindow(kLinks);
  waitForStored(QStringLiteral("the links copied into the year"), countOfYear, {year},
                [&](const QVariantList& r) { return r[0].toInt() == before + created.captured(1).toInt(); });

  // The removal of the appointment type R01 of the year: the box unticked, the destination's
  // appointment type chosen, the question answered "Sì".
  choose(kLinks, QStringLiteral("Rimozione Collegamenti Ritenute/Conti"));
  d().click(kLinks, everyLink, QStringLiteral("\"Elimina Tutti i Collegamenti\""));
  const auto destinationType = [](const Tree& t, int w) {
    const std::vector<int> lists = t.all(w, QStringLiteral("combo box"));
    return lists.size() >= 5 ? lists[4] : -1;
  };
  d().click(kLinks, destinationType, QStringLiteral("the destination's appointment type"));
  d().type(QStringLiteral("R"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("R01 chosen"), [&](const Tree& now) {
    const int list = destinationType(now, now.window(kLinks));
    if (now.messageBox() >= 0 || list < 0) return false;
    const Node& n = now.nodes()[std::size_t(list)];
    return n.name.startsWith(QLatin1String("R01 - ")) || n.text.startsWith(QLatin1String("R01 - "));
  });
  d().click(kLinks, kButton, QStringLiteral("OK"));
  d().waitUntil(QStringLiteral("the question before removing"), [](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Confermi l'eliminazione dei collegamenti selezionati ?"));
  });
  d().click(
      kLinks, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
      QStringLiteral("button \"Sì\" of the question"));
  d().waitUntil(QStringLiteral("the links removed"), [](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Sono Stati eliminati i collegamenti selezionati."));
  });
  d().key(QStringLiteral("Return"));
  waitForStored(QStringLiteral("no link of R01 left in the year"),
                QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = ? AND "
                               "fs_ritcnt_tpnom = 'R01'), (SELECT COUNT(*) FROM tb_cnt_ritcnt WHERE fs_ritcnt_anno = "
                               "? AND fs_ritcnt_tpnom = 'R01')"),
                {year, origin}, [](const QVariantList& r) { return r[0].toInt() == 0 && r[1].toInt() > 0; });
  d().waitForWindow(kLinks);
}

// The central-payroll list window of accessory pay on the demo: the header typed and picked, rows
// with their amounts, the total and what is left on the chapter, the warning when the chapter's
// funds are exceeded, a row varied and one blanked; then the window of the supply-teacher salaries
// beside it, reshaped, with its column codes.
TEST_P(SuiteOnScreen, TheCentralPayrollListIsTypedWithItsTotalAndTheChapterWarning) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO");
  const QString list = QStringLiteral("Lista Record");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazioni Compensi Accessori su Cedolino Unico"), win);
  d().screenshot(QStringLiteral("central-payroll-window"));
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno :"));
  ASSERT_EQ(year.size(), 4);
  const auto shows = [&](const QString& field, const QString& text) { waitForFieldText(win, field, text); };
  const auto pick = [&](const QString& part) { pickFromTheRecordList(list, win, part); };

  // February: the period of the month is proposed, its real last day.
  d().click(win, kText, QStringLiteral("Mese :"));
  d().type(QStringLiteral("2"));
  d().key(QStringLiteral("Tab"));
  const QDate february(year.toInt(), 2, 1);
  shows(QStringLiteral("Mese :"), QStringLiteral("02"));
  shows(QStringLiteral("Data Inizio"), QStringLiteral("01/02/") + year);
  shows(QStringLiteral("Data Fine "), QString::number(february.daysInMonth()) + QStringLiteral("/02/") + year);

  // The small chapter by F6: what is left on it is shown.
  d().click(win, kText, QStringLiteral("Capitolo :"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("|2155|06|"));
  shows(QStringLiteral("Tot. Disponibilità"), QStringLiteral("1.500,00"));

  // Compensation and sub-compensation by F6, the taxation, object and file name typed.
  d().click(win, kText, QStringLiteral("Compenso :"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("AA01 STRAORDINARIO"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("ST01 STRAORDINARIO DIURNO"));
  shows(QStringLiteral("SottComp.:"), QStringLiteral("ST01"));
  d().click(win, kText, QStringLiteral("Tipo Tass.ne"));
  d().type(QStringLiteral("ts"));
  d().click(win, kText, QStringLiteral("Oggetto Spesa"));
  shows(QStringLiteral("Tipo Tass.ne"), QStringLiteral("TS"));
  d().type(QStringLiteral("Straordinario di febbraio"));
  d().click(win, kText, QStringLiteral("Nome del File"));
  d().type(QStringLiteral("straordinario_febbraio"));
  d().click(win, kText, QStringLiteral("Descr. Compenso:"));
  shows(QStringLiteral("Nome del File"), QStringLiteral("straordinario_febbraio.xml"));
  d().type(QStringLiteral("Ore diurne"));
  // Unit values of columns 1 and 2.
  d().click(win, kText, QStringLiteral("Val. Comp.Unitario:"));
  d().type(QStringLiteral("15"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("20"));
  d().key(QStringLiteral("Tab"));

  // A row by F6 on the employee, a row of a code typed short.
  d().click(win, kText, QStringLiteral("Codice"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("|"));
  d().type(QStringLiteral("10"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("5"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Importo"), QStringLiteral("250,00"));
  d().click(win, kButton, QStringLiteral("Ins.  Riga"));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("250,00"));
  shows(QStringLiteral("Tot. Disponibilità"), QStringLiteral("1.250,00"));
  d().click(win, kText, QStringLiteral("Codice"));
  d().type(QStringLiteral("7"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Codice"), QStringLiteral("0007"));
  d().type(QStringLiteral("100"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Importo"), QStringLiteral("1.500,00"));
  d().click(win, kButton, QStringLiteral("Ins.  Riga"));
  answerMessage(QStringLiteral("Attenzione!!! è stata superata la disponibilità sul Capitolo di spesa."));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("1.750,00"));
  shows(QStringLiteral("Tot. Disponibilità"), QStringLiteral("-250,00"));
  d().screenshot(QStringLiteral("central-payroll-rows"));

  // A beneficiary without a code.
  d().click(win, kText, QStringLiteral("Codice"));
  d().type(QStringLiteral("99999"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the beneficiary without a code"), [&](const Tree& t) {
    for (const int node : t.all(t.window(win), QStringLiteral("label")))
      if (t.nodes()[std::size_t(node)].name.startsWith(QLatin1String("Dip. non codificato"))) return true;
    return false;
  });

  // The second row varied: 50 hours.
  const auto row = [](int number) {
    return [number](const Tree& t, int window) {
      for (const int node : t.all(window, QStringLiteral("list item")))
        if (t.nodes()[std::size_t(node)].name.startsWith(QString::number(number).leftJustified(3) + QLatin1Char('|')))
          return node;
      return -1;
    };
  };
  d().click(win, row(2), QStringLiteral("the second row"));
  shows(QStringLiteral("Codice"), QStringLiteral("0007"));
  d().key(QStringLiteral("Tab"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("50"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Importo"), QStringLiteral("750,00"));
  d().click(win, kButton, QStringLiteral("Varia Riga"));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("1.000,00"));
  shows(QStringLiteral("Tot. Disponibilità"), QStringLiteral("500,00"));

  // The first row blanked after its question: it stays with its number, out of the total.
  d().click(win, row(1), QStringLiteral("the first row"));
  d().click(win, kButton, QStringLiteral("Canc.Riga"));
  answerMessage(QStringLiteral("Confermi la cancellazione della riga < 1>"));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("750,00"));
  d().waitUntil(QStringLiteral("the first row blanked"), [&](const Tree& t) {
    const int node = row(1)(t, t.window(win));
    return node >= 0 && t.nodes()[std::size_t(node)].name.mid(104, 16).trimmed().isEmpty();
  });

  // The supply-teacher salaries in a window of their own, both open.
  const QString salaries = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI DEGLI STIPENDI SU CEDOLINO UNICO");
  d().chooseMenu(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Gestione Liquidazione Stipendi Suppl.Temp. su Cedolino Unico"));
  d().waitForWindow(salaries);
  ASSERT_GE(d().tree().window(win), 0);
  EXPECT_GE(d().tree().find(d().tree().window(salaries), kButton, QStringLiteral("Calcola Stip.")), 0);
  EXPECT_EQ(textOf(d().tree(), salaries, kText, QStringLiteral("%stipendio")), QStringLiteral("100"));
  // The first column title open in this mode is the code of column 7.
  const auto column7 = [](const Tree& t, int window) {
    for (const int node : t.all(window, QStringLiteral("text")))
      if (t.nodes()[std::size_t(node)].name == QLatin1String("Descr. Compenso:, colonna 7") &&
          t.nodes()[std::size_t(node)].enabled)
        return node;
    return -1;
  };
  d().click(salaries, column7, QStringLiteral("the code of column 7"));
  d().key(QStringLiteral("F6"));
  d().waitForWindow(list);
  const auto code = [](const QString& c) {
    return [c](const Tree& t, int window) {
      for (const int node : t.all(window, QStringLiteral("list item")))
        if (t.nodes()[std::size_t(node)].name.startsWith(c)) return node;
      return -1;
    };
  };
  d().waitUntil(QStringLiteral("the salary codes"), [&](const Tree& t) { return code(QStringLiteral("0692"))(t, t.window(list)) >= 0; });
  d().click(list, code(QStringLiteral("0692")), QStringLiteral("0692"));
  d().click(list, kButton, QStringLiteral("OK"));
  d().waitForWindowGone(list);
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("0692"));
  d().key(QStringLiteral("Tab"));
  answerMessage(QStringLiteral("Attenzione!! I compensi di colonna 7 e 8 non possono essere uguali"));
  d().screenshot(QStringLiteral("central-payroll-salaries"));
}

// "Calcola Stip." on the demo: the month of service and a supply teacher typed, the month's
// periods shown for confirmation under the teacher's name, and confirmed into rows of the list
// with the period line as their note and the total.
TEST_P(SuiteOnScreen, TheSupplyTeachersMonthIsComputedAndConfirmedIntoRows) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI DEGLI STIPENDI SU CEDOLINO UNICO");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazione Stipendi Suppl.Temp. su Cedolino Unico"), win);
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno :"));
  ASSERT_EQ(year.size(), 4);
  d().click(win, kText, QStringLiteral("Mese/Anno servizio"));
  d().type(QStringLiteral("10"));
  d().key(QStringLiteral("Tab"));
  d().type(year);
  d().key(QStringLiteral("Tab"));
  d().click(win, kText, QStringLiteral("Codice"));
  d().type(QStringLiteral("005401"));
  d().key(QStringLiteral("Tab"));
  d().click(win, kButton, QStringLiteral("Calcola Stip."));
  const QString picker = QStringLiteral("Lista Supplenze di: FERRARI GIULIA");
  d().waitForWindow(picker);
  d().screenshot(QStringLiteral("central-payroll-salary-periods"));
  pickFromTheRecordList(picker, win, QStringLiteral("|K5|01/10/") + year + QStringLiteral("|31/10/") + year + QStringLiteral("|30| 0|"));
  // No chapter chosen: the list's total goes beyond what it has.
  answerMessage(QStringLiteral("Attenzione!!! è stata superata la disponibilità sul Capitolo di spesa."));
  const Tree shown = d().waitUntil(QStringLiteral("the teacher's row"), [&](const Tree& t) {
    for (const int node : t.all(t.window(win), QStringLiteral("list item")))
      if (t.nodes()[std::size_t(node)].name.contains(QLatin1String("FERRARI GIULIA"))) return true;
    return false;
  });
  QString line;
  for (const int node : shown.all(shown.window(win), QStringLiteral("list item")))
    if (shown.nodes()[std::size_t(node)].name.contains(QLatin1String("FERRARI GIULIA"))) line = shown.nodes()[std::size_t(node)].name;
  EXPECT_EQ(line.mid(104, 16).trimmed(), QStringLiteral("005401"));
  EXPECT_EQ(line.mid(121 + 22, 21), QStringLiteral("01/10/") + year + QStringLiteral("|31/10/") + year);
  EXPECT_NE(textOf(shown, win, kText, QStringLiteral("Totale Lista")).trimmed(), QStringLiteral("0"));
  d().screenshot(QStringLiteral("central-payroll-salary-rows"));
}

// The first use of the central-payroll lists: without parameter record 1 the parameters dialog
// comes at the load; its close without OK says why the window does not open; an OK opens it and
// stores the record.
TEST_P(SuiteOnScreen, TheCentralPayrollFirstUseAsksForTheParameters) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO");
  const QString dialog = QStringLiteral("Parametri per Cedolino Unico");
  const QString entry = QStringLiteral("Gestione Liquidazioni Compensi Accessori su Cedolino Unico");
  startAndSetPassword();
  ASSERT_TRUE(changeTheSuitesDatabase(QStringLiteral("DELETE FROM tb_sti_cu_par_brondal")));
  logInFromTheMenu(QStringLiteral("RETRIBUZIONI"), entry);
  // The parameters come before the printer.
  d().waitForWindow(dialog);
  EXPECT_EQ(textOf(d().tree(), dialog, kText, QStringLiteral("Codice Ente")), QStringLiteral("0022"));
  d().screenshot(QStringLiteral("central-payroll-parameters"));
  d().click(dialog, kText, QStringLiteral("Codice Ufficio Responsabile"));
  d().key(QStringLiteral("Escape"));
  d().waitForWindowGone(dialog);
  answerMessage(QStringLiteral("Senza i Parametri per Cedolino Unico la gestione delle liste non può essere aperta."));
  EXPECT_LT(d().tree().window(win), 0);

  d().chooseMenu(QStringLiteral("RETRIBUZIONI"), entry);
  d().waitForWindow(dialog);
  d().click(dialog, kText, QStringLiteral("Codice Ufficio Responsabile"));
  d().type(QStringLiteral("pg"));
  d().click(dialog, kText, QStringLiteral("Codice Ufficio di Servizio"));
  d().type(QStringLiteral("a1b2"));
  // The folders under the home, so that they can be made.
  const QString folder = QDir(d().home()).filePath(QStringLiteral("cedolino"));
  for (const QString& field : {QStringLiteral("Path Decreto Matrice"), QStringLiteral("Path File Generati")}) {
    d().click(dialog, kText, field);
    d().key(QStringLiteral("ctrl+a"));
    d().type(folder);
  }
  d().click(dialog, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(dialog);
  takeTheProposedPrinter();
  d().waitForWindow(win);
  const QVariantList stored = waitForStored(
      QStringLiteral("parameter record 1"),
      QStringLiteral("SELECT fs_par_cod_uff_resp, fs_par_cod_uff_serv, fs_par_path_matr, fs_par_flg_vari FROM "
                     "tb_sti_cu_par_brondal WHERE fi_par_prg = 1"),
      {});
  ASSERT_EQ(stored.size(), 4);
  EXPECT_EQ(stored[0].toString(), QStringLiteral("PG"));
  EXPECT_EQ(stored[1].toString(), QStringLiteral("A1B2"));
  EXPECT_EQ(stored[2].toString(), folder.toUpper() + QLatin1Char('\\'));
  EXPECT_EQ(stored[3].toString().size(), 70);
  // The folder typed is kept in capitals, as on the Windows workstations; the one made is the new last
  // level, under the home as it is spelt.
  EXPECT_TRUE(QFileInfo(QDir(d().home()).filePath(QStringLiteral("CEDOLINO"))).isDir());
}

// The XML cleaner from the budget menu: the copy with "_" before the name is written beside the
// source, with the refused characters replaced, and the end message counts them.
TEST_P(SuiteOnScreen, TheXmlCleanerWritesTheCleanedCopy) {
  startAndSetPassword();
  const QString folder = QDir(d().home()).filePath(QStringLiteral("xml"));
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QFile source(QDir(folder).filePath(QStringLiteral("invio.xml")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>perch\xE9 \xA3\x35</a>\r\n");
  }
  const QString cleaner = QStringLiteral("Sostituzione caratteri non ammessi su file XML");
  logInFromTheMenu(QStringLiteral("BILANCIO"), QStringLiteral("Sostituzione Caratteri su File XML"));
  d().waitForWindow(cleaner);
  d().click(cleaner, kText, QStringLiteral("Path"));
  d().type(folder);
  d().click(cleaner, kText, QStringLiteral("Nome file"));
  d().type(QStringLiteral("invio.xml"));
  d().click(cleaner, kButton, QStringLiteral("OK"));
  const Tree done = d().waitUntil(QStringLiteral("the end message"), [&](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(QStringLiteral("sono stati sostituiti"));
  });
  EXPECT_TRUE(done.labels(done.messageBox()).contains(QStringLiteral("n.< 2> Caratteri")))
      << done.labels(done.messageBox()).toStdString();
  QFile copy(QDir(folder).filePath(QStringLiteral("_invio.xml")));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<a>perche L5</a>\r\n"));
}

// The IBAN calculator from the utilities menu, by hand: the registry's Italian example; then the
// employees' batch, which fills the demo's employee without IBAN parts and cleans at its question
// the account written with separators.
TEST_P(SuiteOnScreen, TheIbanCalculatorComputesByHandAndRunsTheBatch) {
  const QString calculator = openIbanCalculator();
  d().click(calculator, kText, QStringLiteral("Paese"));
  d().type(QStringLiteral("it"));
  d().click(calculator, kText, QStringLiteral("ABI"));
  d().type(QStringLiteral("05428"));
  d().click(calculator, kText, QStringLiteral("CAB"));
  d().type(QStringLiteral("11101"));
  d().click(calculator, kText, QStringLiteral("Numero C/C"));
  d().type(QStringLiteral("123456"));
  d().click(calculator, kButton, QStringLiteral("Elabora"));
  const Tree done = d().waitUntil(QStringLiteral("the codes shown"), [&](const Tree& t) {
    return textOf(t, calculator, kText, QStringLiteral("Pa+Cin1")) == QLatin1String("IT60");
  });
  EXPECT_EQ(textOf(done, calculator, kText, QStringLiteral("Cin2 + ABI + CAB + Conto Corrente")),
            QStringLiteral("X0542811101000000123456"));
  EXPECT_EQ(textOf(done, calculator, kText, QStringLiteral("Numero C/C")), QStringLiteral("000000123456"));

  choose(calculator, QStringLiteral("Elabora Dipendenti"));
  d().click(calculator, kButton, QStringLiteral("Elabora"));
  d().waitUntil(QStringLiteral("the separators question"), [&](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(QStringLiteral("Sul n.ro di C/C di BANCARI BRUNO"));
  });
  d().click(QStringLiteral("Attenzione!"), kButton, QStringLiteral("Sì"));
  const QString said = answerMessage(QStringLiteral("Sono state aggiornate n.ro"));
  EXPECT_TRUE(said.contains(QStringLiteral("Sono state aggiornate n.ro  2 anagrafiche."))) << said.toStdString();
  const QVariantList anna = waitForStored(
      QStringLiteral("the IBAN parts of the demo's employee without them"),
      QStringLiteral(
          "SELECT fs_dip_ib_copa, fs_dip_ib_c1, fs_dip_ib_c2, fs_dip_num_c_c FROM tb_cnl_dip WHERE "
          "fs_dip_id = '005301'"),
      {}, [](const QVariantList& row) { return row.value(1).toString() == QLatin1String("60"); });
  EXPECT_EQ(anna, (QVariantList{QStringLiteral("IT"), QStringLiteral("60"), QStringLiteral("X"),
                                QStringLiteral("000000123456")}));
  const QVariantList bruno = waitForStored(
      QStringLiteral("the cleaned account"),
      QStringLiteral("SELECT fs_dip_ib_c1, fs_dip_num_c_c FROM tb_cnl_dip WHERE fs_dip_id = '005302'"), {});
  EXPECT_EQ(bruno, (QVariantList{QStringLiteral("43"), QStringLiteral("000000012345")}));
  EXPECT_EQ(textOf(d().waitForWindow(calculator), calculator, kText, QStringLiteral("Pa+Cin1")), QString());
}

// The calculator's boxes refuse an empty account part as they are left, but only a part the person
// typed: by Tab alone the person passes the empty boxes without a word and reaches the button, whose
// run names what is missing; a part typed as 0 is refused as its box is left.
TEST_P(SuiteOnScreen, TheIbanCalculatorsEmptyBoxesArePassedByTabAndTheRunNamesThem) {
  const QString calculator = openIbanCalculator();
  const auto focusedIn = [&calculator](const Tree& t, const QStringList& roles, const QString& name) {
    const int box = t.find(t.window(calculator), roles, name);
    return t.messageBox() < 0 && box >= 0 && t.nodes()[std::size_t(box)].focused;
  };
  d().click(calculator, kText, QStringLiteral("Paese"));
  for (const char* next : {"ABI", "CAB", "Numero C/C"}) {
    d().key(QStringLiteral("Tab"));
    d().waitUntil(QStringLiteral("the focus in %1 with no message").arg(QLatin1String(next)),
                  [&](const Tree& t) { return focusedIn(t, kText, QString::fromLatin1(next)); });
  }
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the focus on \"Elabora\" with no message"),
                [&](const Tree& t) { return focusedIn(t, kButton, QStringLiteral("Elabora")); });
  d().key(QStringLiteral("Return"));
  const QString missing = answerMessage(QStringLiteral("Per il corretto calcolo sono necessari"));
  EXPECT_TRUE(missing.contains(QStringLiteral("Codice ABI"))) << missing.toStdString();
  EXPECT_TRUE(missing.contains(QStringLiteral("C/C"))) << missing.toStdString();
  d().waitUntil(QStringLiteral("the focus back in the country box"),
                [&](const Tree& t) { return focusedIn(t, kText, QStringLiteral("Paese")); });

  // Typed, the same box keeps the person there until it holds a number.
  d().click(calculator, kText, QStringLiteral("ABI"));
  d().type(QStringLiteral("0"));
  d().key(QStringLiteral("Tab"));
  answerMessage(QStringLiteral("Occorre indicare un numero valido di 5 cifre"));
  const Tree back =
      d().waitUntil(QStringLiteral("the focus sent back to the country box"),
                    [&](const Tree& t) { return focusedIn(t, kText, QStringLiteral("Paese")); });
  EXPECT_EQ(textOf(back, calculator, kText, QStringLiteral("ABI")), QStringLiteral("00000"));
}

// The unemployment declarations on a fresh home: the year has no parameters, so the window asks for
// them first and the dialog's "Ok" stores the proposed ones; the DL 86/88 bis of the demo's staff goes
// to the preview and is paged through; then the DS22 with its supplementary model goes to a file,
// and the settings hold the year's fourteen keys.
TEST_P(SuiteOnScreen, TheUnemploymentDeclarationsAskForTheYearsParametersThenPrint) {
  const QString win = QStringLiteral("DICHIARAZIONE PER INDENNITA' DI DISOCCUPAZIONE");
  startAndSetPassword();
  logInFromTheMenu(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampa Modelli Disoccupazione"));
  QString dialog;
  const auto shownParameters = [&](const Tree& now) {
    for (const Node& n : now.nodes())
      if (n.showing && n.name.startsWith(QLatin1String("Parametri Anno "))) {
        dialog = n.name;
        return true;
      }
    return false;
  };
  // The printer and the parameters, in the order the window asks for them.
  for (bool parameters = false, printer = false; !(parameters && printer);) {
    const Tree t = d().waitUntil(QStringLiteral("the year's parameters or the printer choice"), [&](const Tree& now) {
      return (!printer && now.window(kPrinterChoice) >= 0) || (!parameters && shownParameters(now)) ||
             (parameters && now.window(win) >= 0);
    });
    if (!printer && t.window(kPrinterChoice) >= 0) {
      d().click(kPrinterChoice, kButton, QStringLiteral("Ok"));
      d().waitForWindowGone(kPrinterChoice);
      printer = true;
    } else if (!parameters && !dialog.isEmpty()) {
      d().waitForWindow(dialog);
      d().screenshot(QStringLiteral("unemployment-parameters"));
      d().click(dialog, kButton, QStringLiteral("Ok"));
      d().waitForWindowGone(dialog);
      parameters = true;
    } else {
      break;
    }
  }
  ASSERT_FALSE(dialog.isEmpty());
  const QString year = dialog.mid(QStringLiteral("Parametri Anno ").size());
  d().waitForWindow(win);
  d().screenshot(QStringLiteral("unemployment-window"));
  d().click(win, kText, QStringLiteral("Da Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("DISOCCUPATI"));
  d().key(QStringLiteral("Tab"));
  // The DL 86/88 bis of one employee: the piloted print asks for each one; "Sì" for the first,
  // "Annulla" at the second ends the run with the first one's declaration alone.
  const QString pilot = QStringLiteral("Stampa Pilotata");
  const auto pilotQuestion = [&](const QString& other) {
    QString said;
    d().waitUntil(QStringLiteral("the piloted print's question"), [&](const Tree& now) {
      const int box = now.window(pilot);
      if (box < 0) return false;
      said = now.labels(box);
      return said.contains(QStringLiteral(" soddisfa le selezioni impostate.")) && said != other;
    });
    return said;
  };
  const QRegularExpression employee(QStringLiteral("Il Dipendente (.+?)\\s+soddisfa"));
  choose(win, QStringLiteral("Video"));
  d().click(win, kButton, QStringLiteral("OK"));
  const QString first = pilotQuestion({});
  const QString printed = employee.match(first).captured(1).simplified();
  ASSERT_TRUE(printed.startsWith(QStringLiteral("DISOCCUPATI "))) << first.toStdString();
  d().click(pilot, kButton, QStringLiteral("Sì"));
  const QString second = pilotQuestion(first);
  const QString skipped = employee.match(second).captured(1).simplified();
  ASSERT_FALSE(skipped.isEmpty()) << second.toStdString();
  ASSERT_NE(skipped, printed);
  d().click(pilot, kButton, QStringLiteral("Annulla"));
  d().waitForWindowGone(pilot);
  const QString name = printed.mid(QStringLiteral("DISOCCUPATI ").size());
  const QString other = skipped.mid(QStringLiteral("DISOCCUPATI ").size());
  const auto [firstPage, lastPage] = thePreviewToItsLastPage(win, QStringLiteral("Mod. DL86/88 bis"));
  EXPECT_TRUE(firstPage.contains(QStringLiteral("-COGNOME:DISOCCUPATI -NOME:") + name)) << firstPage.toStdString();
  for (const QString& page : {firstPage, lastPage})
    EXPECT_FALSE(page.contains(QStringLiteral("-NOME:") + other)) << page.toStdString();
  d().click(win, kBox, pilot);
  d().waitUntil(QStringLiteral("the piloted print off"), [&](const Tree& t) {
    const int box = t.find(t.window(win), kBox, pilot);
    return box >= 0 && !t.nodes()[std::size_t(box)].checked;
  });

  choose(win, QStringLiteral("Mod. DS22"));
  // Choosing the DS22 enables its supplementary model, ticked.
  d().waitUntil(QStringLiteral("the supplementary model ticked"), [&](const Tree& t) {
    const int box = t.find(t.window(win), kBox, QStringLiteral("DS 22 integrativo"));
    return box >= 0 && t.nodes()[std::size_t(box)].enabled && t.nodes()[std::size_t(box)].checked;
  });
  choose(win, QStringLiteral("File"));
  d().click(win, kButton, QStringLiteral("OK"));
  const QString file = QDir(d().home()).filePath(QStringLiteral("Modello_DS22.txt"));
  ASSERT_TRUE(typeInTheSaveDialog(file));
  // The run's notices (the certificate for the absences past the thirtieth), then its end.
  for (;;) {
    const Tree t = d().waitUntil(QStringLiteral("a message of the run"),
                                 [](const Tree& now) { return now.messageBox() >= 0; });
    const QString said = t.labels(t.messageBox());
    d().answerTheMessageBox(t);
    if (said.contains(QStringLiteral("Elaborazione terminata"))) break;
    EXPECT_FALSE(said.contains(QStringLiteral("Sub "))) << said.toStdString();
  }
  const QByteArray all = contentsOf(file);
  ASSERT_TRUE(all.endsWith("\r\n")) << all.left(200).toStdString();
  EXPECT_EQ(all.count("\r\n"), all.count('\n'));
  EXPECT_TRUE(all.startsWith(QByteArray(35, ' ') + "ANNO " + year.toLatin1())) << all.left(80).toStdString();
  EXPECT_TRUE(all.contains("Mod. DS22 Integrativo"));
  EXPECT_TRUE(all.contains("-COGNOME:DISOCCUPATI -NOME:ANNA"));
  // The year's section with its fourteen keys.
  QFile settings(d().settingsFile());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QString header = QStringLiteral("[PARAMETRI STAMPA DISOCCUPAZIONE %1]").arg(year);
  QStringList keys;
  bool inSection = false;
  for (const QString& raw : QString::fromUtf8(settings.readAll()).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inSection = line.compare(header, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (inSection && line.indexOf(QLatin1Char('=')) > 0) keys << line.left(line.indexOf(QLatin1Char('='))).trimmed();
  }
  EXPECT_EQ(keys.size(), 14) << keys.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(keys.contains(QStringLiteral("Cod_Assenz")));
  // The absence codes end with blanks, so they are written between quotes: 270 characters inside.
  const QString codes = d().setting(header.mid(1, header.size() - 2), QStringLiteral("Cod_Assenz"));
  EXPECT_TRUE(codes.startsWith(QLatin1String("\"ASM "))) << codes.toStdString();
  EXPECT_EQ(codes.size(), 272);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The SQL command tool from the utilities menu: the stand-in editor appends a statement to the demo's
// sample command file; the run answered No leaves the database as it was, answered Yes keeps it.
TEST_P(SuiteOnScreen, TheSqlToolRunsACommandFileAndUndoesItOnNo) {
  startAndSetPassword();
  QString editor = QString::fromUtf8(__FILE__);
  if (QFileInfo(editor).isRelative()) editor = QDir(QStringLiteral(BRONDAL_BUILD_DIR)).filePath(editor);
  editor = QFileInfo(QFileInfo(editor).absolutePath() + QStringLiteral("/editor_finto.sh")).canonicalFilePath();
  ASSERT_FALSE(editor.isEmpty());
  setSetting(QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Sql"), editor);
  const QString tool = QStringLiteral("Esecuzione Comandi SQL su Data Base Di Voved In Rete");
  logInFromTheMenu(QStringLiteral("UTILITA'"), QStringLiteral("Esecuzione comandi SQL"));
  d().waitForWindow(tool);
  d().click(tool, kText, QStringLiteral("Nome del file da modificare o da creare"));
  d().type(QStringLiteral("prova.sql"));
  d().click(tool, kButton, QStringLiteral("Varia il Testo"));
  const QString sql =
      QStringLiteral("SELECT fs_prgatt_den FROM tb_cnt_prgatt WHERE fs_prgatt_sc = '0005' AND fs_prgatt_aggr_id = 'P' "
                     "AND fi_prgatt_id = 7");
  const auto run = [&](const QString& answer) {
    d().click(tool, kButton, QStringLiteral("Ok"));
    const QString question = QStringLiteral("Attenzione!");
    d().waitUntil(QStringLiteral("the confirmation"), [&](const Tree& t) {
      return t.window(question) >= 0 && t.labels(t.window(question)).contains(QStringLiteral("Confermi l'Operazione"));
    });
    d().click(question, kButton, QStringLiteral("Sì"));
    d().waitUntil(QStringLiteral("the question on the changes"), [&](const Tree& t) {
      return t.window(question) >= 0 &&
             t.labels(t.window(question)).contains(QStringLiteral("Vuoi rendere definitive le modifiche"));
    });
    d().click(question, kButton, answer);
  };
  run(QStringLiteral("No"));
  d().waitUntil(QStringLiteral("the changes undone"), [&](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(QStringLiteral("Le modifiche sono state annullate."));
  });
  // Undone, the run ends with that message alone.
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  EXPECT_EQ(waitForStored(QStringLiteral("the project as it was"), sql, {}).value(0).toString(),
            QStringLiteral("Laboratorio musicale"));
  run(QStringLiteral("Sì"));
  d().waitUntil(QStringLiteral("the end message"), [&](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(QStringLiteral("è terminato"));
  });
  waitForStored(QStringLiteral("the project renamed"), sql, {}, [](const QVariantList& row) {
    return row.value(0).toString() == QLatin1String("Laboratorio musicale e corale");
  });
  d().key(QStringLiteral("Return"));
}

// The collections of the budget menu's entry: a demo collection order taken over, spread over two
// projects (the second picked with F6), registered; the spread rows are in the database.
TEST_P(SuiteOnScreen, ACollectionIsSpreadOverTwoProjects) {
  startAndSetPassword();
  const QString tool = QStringLiteral("Esecuzione Comandi SQL su Data Base Di Voved In Rete");
  logInFromTheMenu(QStringLiteral("UTILITA'"), QStringLiteral("Associazione Progetti/Attività a Reversali"));
  d().waitForWindow(tool);
  // From the year through the search button, the check box and the list into the grid: leaving
  // the list takes its first line over (order 1, 400 to spread).
  d().click(tool, kText, QStringLiteral("Anno :"));
  for (int i = 0; i < 4; ++i) d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("P"));
  d().key(QStringLiteral("Tab"));
  d().type(QStringLiteral("6"));
  d().key(QStringLiteral("Tab"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("300"));
  d().key(QStringLiteral("Tab"));
  d().key(QStringLiteral("Tab"));
  // The second row's project from the picker.
  d().key(QStringLiteral("F6"));
  const QString picker = QStringLiteral("Lista Record");
  d().waitForWindow(picker);
  d().key(QStringLiteral("End"));
  d().key(QStringLiteral("Return"));
  d().waitForWindowGone(picker);
  d().click(tool, kButton, QStringLiteral("Ok"));
  d().waitUntil(QStringLiteral("the registration told"), [&](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(QStringLiteral("Associata ai Progetti"));
  });
  d().key(QStringLiteral("Return"));
  const QVariantList rows = waitForStored(
      QStringLiteral("the two spread rows"),
      QStringLiteral("SELECT COUNT(*), SUM(fdc_rpc_imp), GROUP_CONCAT(fs_rpc_aggr_id || fi_rpc_prgatt_id) FROM "
                     "tb_cnt_rpc WHERE fs_rpc_sc = '0005' AND fi_rpc_num = 1"),
      {}, [](const QVariantList& row) { return row.value(0).toInt() == 2; });
  EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 400.0);
  EXPECT_EQ(rows.value(2).toString(), QStringLiteral("P6,P7"));
  // The order, spread whole, is marked in the list.
  d().waitUntil(QStringLiteral("the order marked as spread"), [&](const Tree& t) {
    for (const int box : t.all(t.window(tool), QStringLiteral("combo box")))
      if (t.nodes()[std::size_t(box)].text.startsWith(QLatin1String("*|"))) return true;
    return false;
  });
}

// The central-payroll list of accessory pay saved on the demo: its NoiPA file in the parameters'
// folder, told by name; searched again in "Variazione/Visualizz.ne", a row varied and saved under the
// same number, the chapter following; removed, the chapter given its total back; the demo's
// authorised list refused even with its box cleared on screen.
TEST_P(SuiteOnScreen, TheCentralPayrollListIsSavedWithItsFileSearchedVariedAndRemoved) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO");
  const QString list = QStringLiteral("Lista Record");
  const QString subject = QStringLiteral("Progetto lettura di aprile");
  startAndSetPassword();
  // The files of the lists in the demo parameters' own folder, which the fresh home already has.
  const QString folder = demoNoiPaFolder();
  ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazioni Compensi Accessori su Cedolino Unico"), win);
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno :"));
  ASSERT_EQ(year.size(), 4);
  const auto number = [](const QVariant& v) { return v.toString().trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
  // What the chapter 2155/05 has committed, once the window has shown it.
  const auto committed = [&](const std::function<bool(double)>& done) {
    const QVariantList row = waitForStored(
        QStringLiteral("the committed total of 2155/05"),
        QStringLiteral("SELECT fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND "
                       "fs_fi_tes_capitolo = '2155' AND fs_fi_tes_sottoconto = '05'"),
        {year}, [&](const QVariantList& r) { return done(number(r.value(0))); });
    return number(row.value(0));
  };
  const double before = committed([](double v) { return v > 0; });
  const auto shows = [&](const QString& field, const QString& text) { waitForFieldText(win, field, text); };
  const auto pick = [&](const QString& part) { pickFromTheRecordList(list, win, part); };
  const auto row = [](int n) {
    return [n](const Tree& t, int window) {
      for (const int node : t.all(window, QStringLiteral("list item")))
        if (t.nodes()[std::size_t(node)].name.startsWith(QString::number(n).leftJustified(3) + QLatin1Char('|')))
          return node;
      return -1;
    };
  };
  const auto yes = [&](const QString& question) {
    d().waitUntil(QStringLiteral("the question \"%1\"").arg(question), [&](const Tree& t) {
      return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(question);
    });
    d().click(
        win, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
        QStringLiteral("button \"Sì\" of the question"));
    d().waitUntil(QStringLiteral("the question answered"), [&](const Tree& t) {
      return t.messageBox() < 0 || !t.labels(t.messageBox()).contains(question);
    });
  };

  // ---- A new list of April on the school fund: two rows of 10 hours at 20.
  d().click(win, kText, QStringLiteral("Mese :"));
  d().type(QStringLiteral("4"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Data Inizio"), QStringLiteral("01/04/") + year);
  d().click(win, kText, QStringLiteral("Capitolo :"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("|2155|05|"));
  d().click(win, kText, QStringLiteral("Compenso :"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("A006 MIGLIORAMENTO"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("0001 ART.88"));
  shows(QStringLiteral("SottComp.:"), QStringLiteral("0001"));
  d().click(win, kText, QStringLiteral("Tipo Tass.ne"));
  d().type(QStringLiteral("tc"));
  d().click(win, kText, QStringLiteral("Oggetto Spesa"));
  d().type(subject);
  d().click(win, kText, QStringLiteral("Nome del File"));
  d().type(QStringLiteral("lettura_aprile"));
  d().click(win, kText, QStringLiteral("Descr. Compenso:"));
  shows(QStringLiteral("Nome del File"), QStringLiteral("lettura_aprile.xml"));
  d().type(QStringLiteral("Ore"));
  d().click(win, kText, QStringLiteral("Val. Comp.Unitario:"));
  d().type(QStringLiteral("20"));
  d().key(QStringLiteral("Tab"));
  d().click(win, kText, QStringLiteral("Codice"));
  d().key(QStringLiteral("F6"));
  pick(QStringLiteral("|"));
  d().type(QStringLiteral("10"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Importo"), QStringLiteral("200,00"));
  d().click(win, kButton, QStringLiteral("Ins.  Riga"));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("200,00"));
  d().click(win, kText, QStringLiteral("Codice"));
  d().type(QStringLiteral("7"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Codice"), QStringLiteral("0007"));
  d().type(QStringLiteral("10"));
  d().key(QStringLiteral("Tab"));
  d().click(win, kButton, QStringLiteral("Ins.  Riga"));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("400,00"));

  // ---- Saved: the file is told by its name and stands in the folder.
  d().click(win, kButton, QStringLiteral("Salva Lista"));
  // The outcome comes with the offer to print the list saved: declined here.
  const QString told = declineMessage(QStringLiteral("E' stato creato il file <"));
  const QString path = QDir(folder).filePath(QStringLiteral("lettura_aprile.xml"));
  EXPECT_TRUE(told.contains(QStringLiteral("lettura_aprile.xml>"))) << told.toStdString();
  const QVariantList saved = waitForStored(
      QStringLiteral("the list saved"),
      QStringLiteral("SELECT prg_movimento, fdc_tes_val_Tot, fs_tes_nome_file, (SELECT COUNT(*) FROM tb_sti_cu_rig_brondal r "
                     "WHERE r.prg_movimento = t.prg_movimento) FROM tb_sti_cu_tes_brondal t WHERE fs_tes_oggetto = ?"),
      {subject});
  const int listNumber = saved.value(0).toInt();
  EXPECT_GT(listNumber, 0);
  EXPECT_EQ(number(saved.value(1)), 400.0);
  EXPECT_EQ(saved.value(2).toString(), QStringLiteral("lettura_aprile.xml"));
  EXPECT_EQ(saved.value(3).toInt(), 2);
  EXPECT_DOUBLE_EQ(committed([&](double v) { return v > before; }), before + 400);
  {
    const QByteArray xml = contentsOf(path);
    EXPECT_TRUE(wellFormed(xml));
    EXPECT_TRUE(xml.contains("400.00")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("\r\n"));
  }

  // ---- Found again, a row varied to 15 hours and saved under the same number.
  choose(win, QStringLiteral("Variazione/Visualizz.ne"));
  d().click(win, kButton, QStringLiteral("Ricerca"));
  pick(subject);
  shows(QStringLiteral("Totale Lista"), QStringLiteral("400,00"));
  shows(QStringLiteral("N.ro Tabella"), QString::number(listNumber));
  d().click(win, row(1), QStringLiteral("the first row"));
  shows(QStringLiteral("Importo"), QStringLiteral("200,00"));
  d().key(QStringLiteral("Tab"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("15"));
  d().key(QStringLiteral("Tab"));
  shows(QStringLiteral("Importo"), QStringLiteral("300,00"));
  d().click(win, kButton, QStringLiteral("Varia Riga"));
  shows(QStringLiteral("Totale Lista"), QStringLiteral("500,00"));
  d().click(win, kButton, QStringLiteral("Salva Lista"));
  declineMessage(QStringLiteral("E' stato creato il file <"));
  waitForStored(QStringLiteral("the list varied under its number"),
                QStringLiteral("SELECT fdc_tes_val_Tot FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?"), {listNumber},
                [&](const QVariantList& r) { return number(r.value(0)) == 500.0; });
  EXPECT_DOUBLE_EQ(committed([&](double v) { return v > before + 400; }), before + 500);
  EXPECT_TRUE(contentsOf(path).contains("500.00"));

  // ---- Removed: rows and header gone, the chapter back where it was.
  d().click(win, kButton, QStringLiteral("Ricerca"));
  pick(subject);
  shows(QStringLiteral("Totale Lista"), QStringLiteral("500,00"));
  d().click(win, kButton, QStringLiteral("Canc. Lista"));
  yes(QStringLiteral("Confermi la cancellazione di tutta la lista ?"));
  waitForStored(QStringLiteral("the list removed"),
                QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?), (SELECT "
                               "COUNT(*) FROM tb_sti_cu_rig_brondal WHERE prg_movimento = ?)"),
                {listNumber, listNumber},
                [](const QVariantList& r) { return r.value(0).toInt() == 0 && r.value(1).toInt() == 0; });
  EXPECT_DOUBLE_EQ(committed([&](double v) { return v < before + 1; }), before);

  // ---- The authorised list of the demo: its box cleared on screen, the stored header refuses.
  d().click(win, kButton, QStringLiteral("Ricerca"));
  pick(QStringLiteral("Funzioni strumentali"));
  d().waitUntil(QStringLiteral("the list shown as authorised"), [&](const Tree& t) {
    const int box = t.find(t.window(win), kBox, QStringLiteral("Pag. Autorizzato"));
    return box >= 0 && t.nodes()[std::size_t(box)].checked;
  });
  tick(win, QStringLiteral("Pag. Autorizzato"), false);
  d().click(win, kButton, QStringLiteral("Canc. Lista"));
  yes(QStringLiteral("Confermi la cancellazione di tutta la lista ?"));
  answerMessage(QStringLiteral("Non è possibile cancellare una lista nello stata <Pagamento Autorizzato>"));
  waitForStored(QStringLiteral("the authorised list kept"),
                QStringLiteral("SELECT COUNT(*) FROM tb_sti_cu_tes_brondal WHERE fs_tes_flg_aut = '1' AND fs_tes_anno = ?"),
                {year}, [](const QVariantList& r) { return r.value(0).toInt() == 1; });
  d().screenshot(QStringLiteral("central-payroll-saved"));
}

// The supply teachers' month loaded whole with "Carica Lista": every teacher with a school-paid
// service in October shows the periods to confirm, the rows come to the list; saved, the table
// offered after the save goes to a file with ";" between the columns.
TEST_P(SuiteOnScreen, TheSupplyTeachersMonthIsLoadedWholeAndItsTablePrintedToAFile) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI DEGLI STIPENDI SU CEDOLINO UNICO");
  const QString periods = QStringLiteral("Lista Supplenze di: ");
  startAndSetPassword();
  // The lists' files in the demo parameters' own folder.
  const QString folder = demoNoiPaFolder();
  ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazione Stipendi Suppl.Temp. su Cedolino Unico"), win);
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno :"));
  ASSERT_EQ(year.size(), 4);
  // The header of the list: October on the supply chapter, the file's name.
  d().click(win, kText, QStringLiteral("Mese :"));
  d().type(QStringLiteral("10"));
  d().key(QStringLiteral("Tab"));
  d().click(win, kText, QStringLiteral("Capitolo :"));
  d().key(QStringLiteral("F6"));
  pickFromTheRecordList(QStringLiteral("Lista Record"), win, QStringLiteral("|2154|07|"));
  d().click(win, kText, QStringLiteral("Nome del File"));
  d().type(QStringLiteral("supplenti_ott"));
  d().click(win, kText, QStringLiteral("Tipo Tass.ne"));
  d().type(QStringLiteral("tc"));
  d().click(win, kText, QStringLiteral("Mese/Anno servizio"));
  d().type(QStringLiteral("10"));
  d().key(QStringLiteral("Tab"));
  d().type(year);
  d().key(QStringLiteral("Tab"));
  d().click(win, kButton, QStringLiteral("Carica Lista"));
  // The periods of each teacher in turn, confirmed; the messages of the run answered; the load
  // ends with its button closed and the list filled.
  const auto pickerOn = [&](const Tree& t) {
    for (const Node& n : t.nodes())
      if (isWindowRole(n.role) && n.name.startsWith(periods) && t.window(n.name) >= 0) return n.name;
    return QString();
  };
  const auto loaded = [&](const Tree& t) {
    const int button = t.find(t.window(win), kButton, QStringLiteral("Carica Lista"));
    return t.messageBox() < 0 && pickerOn(t).isEmpty() && button >= 0 && !t.nodes()[std::size_t(button)].enabled &&
           !t.all(t.window(win), QStringLiteral("list item")).empty();
  };
  QStringList confirmed;
  QStringList skipped;
  QStringList told;
  for (int step = 0; step < 20; ++step) {
    const Tree t = d().waitUntil(QStringLiteral("a teacher's periods, a message or the list loaded"), [&](const Tree& now) {
      return now.messageBox() >= 0 || !pickerOn(now).isEmpty() || loaded(now);
    });
    if (t.messageBox() >= 0) {
      told << answerMessage(t.labels(t.messageBox()));
      continue;
    }
    const QString picker = pickerOn(t);
    if (picker.isEmpty()) break;
    // The list opens with its caption line; a teacher whose only period has no level has nothing
    // under it, and is passed over.
    const QString period = QStringLiteral("|01/10/") + year + QLatin1Char('|');
    const Tree listed = d().waitUntil(QStringLiteral("the periods of \"%1\" listed").arg(picker), [&](const Tree& now) {
      return !now.all(now.window(picker), QStringLiteral("list item")).empty();
    });
    bool any = false;
    for (const int node : listed.all(listed.window(picker), QStringLiteral("list item")))
      any = any || listed.nodes()[std::size_t(node)].name.contains(period);
    if (!any) {
      skipped << picker.mid(periods.size()).trimmed();
      d().click(picker, kButton, QStringLiteral("Annulla"));
      d().waitForWindowGone(picker);
      continue;
    }
    confirmed << picker.mid(periods.size()).trimmed();
    d().screenshot(QStringLiteral("central-payroll-load-periods"));
    pickFromTheRecordList(picker, win, period);
  }
  EXPECT_EQ(confirmed, (QStringList{QStringLiteral("FERRARI GIULIA"), QStringLiteral("ESPOSITO MARCO")}))
      << told.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(skipped, QStringList{QStringLiteral("MARINO PAOLO")});
  for (const QString& said : told) EXPECT_FALSE(said.contains(QStringLiteral("Sub "))) << said.toStdString();
  const Tree shown = d().tree();
  EXPECT_EQ(shown.all(shown.window(win), QStringLiteral("list item")).size(), 2u);
  EXPECT_EQ(textOf(shown, win, kText, QStringLiteral("Totale Lista")).trimmed(), QStringLiteral("5.673,39"));

  // Saved with the table offered as a file with ";" between the columns.
  choose(win, QStringLiteral("File Excel "));
  d().click(win, kText, QStringLiteral("Separat.di Campo"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("59"));
  d().key(QStringLiteral("Tab"));
  d().click(win, kButton, QStringLiteral("Salva Lista"));
  const QString file = QDir(d().home()).filePath(QStringLiteral("tabella_supplenti.txt"));
  for (;;) {
    const Tree t = d().waitUntil(QStringLiteral("a message of the save"), [](const Tree& now) { return now.messageBox() >= 0; });
    const QString said = t.labels(t.messageBox());
    if (said.contains(QStringLiteral("Vuoi Creare il file excel della tabella di liquidazione in Esame?"))) {
      d().click(
          win, [](const Tree& now, int) { return now.find(now.messageBox(), kButton, QStringLiteral("Sì")); },
          QStringLiteral("button \"Sì\" of the question"));
      break;
    }
    answerMessage(said);
  }
  ASSERT_TRUE(typeInTheSaveDialog(file));
  for (;;) {
    const Tree t = d().waitUntil(QStringLiteral("a message of the print"), [](const Tree& now) { return now.messageBox() >= 0; });
    const QString said = t.labels(t.messageBox());
    if (said.contains(QStringLiteral("decreto"))) {
      declineMessage(said);
      break;
    }
    answerMessage(said);
  }
  EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("supplenti_ott.xml"))));
  QStringList lines = QString::fromLatin1(contentsOf(file)).split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  ASSERT_EQ(lines.size(), 7) << lines.join(QStringLiteral("\n")).toStdString();
  const QString yy = year.right(2);
  const QString period = QStringLiteral("|29/09/%1|%2|01/10/%1|31/10/%1|30| 0|").arg(yy);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Pro;Cognome e Nome      ;Codice Fiscale  ;Stipendio;Ind.I.Sp.;"
                                                 "Ind.Va.C.;13^ Mens.;As.Nucl.F;Ferie N.G;         ;         ;Lordo Dip.;")))
      << lines[0].toStdString();
  // In the order of the names.
  // The special allowance is the level's monthly amount; the thirteenth month and the holidays
  // not taken follow from it.
  EXPECT_EQ(lines[1], QStringLiteral(
                          "  1;ESPOSITO MARCO      ;                ; 1.800,00;   550,00;     9,00;   196,58;"
                          "   144,00;   196,58;     0,00;     0,00;  2.896,16;1202  ") +
                          period.arg(QStringLiteral("K4")) + QStringLiteral("   25|  2,5;"))
      << lines[1].toStdString();
  EXPECT_EQ(lines[2], QStringLiteral(
                          "  2;FERRARI GIULIA      ;                ; 1.950,00;   565,00;     9,75;   210,40;"
                          "     0,00;    42,08;     0,00;     0,00;  2.777,23;1201  ") +
                          period.arg(QStringLiteral("K5")) + QStringLiteral("   18|  0,5;"))
      << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("---;--------------------;"))) << lines[3].toStdString();
  EXPECT_TRUE(lines[4].startsWith(
      QStringLiteral("   ;                    ;                ; 3.750,00; 1.115,00;    18,75;"
                     "   406,98;   144,00;   238,66;     0,00;     0,00;  5.673,39;TOTALE ELENCO ")))
      << lines[4].toStdString();
  EXPECT_EQ(lines[5], lines[3]);
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Data di Stampa:"))) << lines[6].toStdString();
}

// The supply teachers' list of the demo saved again with the parameters asking for every appointment:
// "Inserimento/Variazione Riferimenti alle Nomine" comes for each row, a protocol changed there is
// stored in the row's reference in place, and the NoiPA file is written after the qualification that
// NoiPA does not know has been told.
TEST_P(SuiteOnScreen, TheSupplyTeachersListIsSavedThroughTheAppointmentDialog) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI DEGLI STIPENDI SU CEDOLINO UNICO");
  const QString list = QStringLiteral("Lista Record");
  const QString dialog = QStringLiteral("Inserimento/Variazione Riferimenti alle Nomine");
  startAndSetPassword();
  const QString folder = demoNoiPaFolder();
  ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
  // Its 17th flag: every appointment asked for at the save.
  ASSERT_TRUE(changeTheSuitesDatabase(QStringLiteral(
      "UPDATE tb_sti_cu_par_brondal SET fs_par_flg_vari = "
      "substr(fs_par_flg_vari, 1, 16) || '1' || substr(fs_par_flg_vari, 18) WHERE fi_par_prg = 1")));
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazione Stipendi Suppl.Temp. su Cedolino Unico"), win);
  choose(win, QStringLiteral("Variazione/Visualizz.ne"));
  d().click(win, kButton, QStringLiteral("Ricerca"));
  pickFromTheRecordList(list, win, QStringLiteral("Supplenze brevi"));
  const QVariantList header = waitForStored(
      QStringLiteral("the demo's list"),
      QStringLiteral("SELECT prg_movimento, fdc_tes_val_Tot, fs_tes_nome_file FROM tb_sti_cu_tes_brondal WHERE "
                     "fs_tes_flg1 = '1' AND fs_tes_oggetto LIKE 'Supplenze brevi%'"),
      {});
  const int listNumber = header.value(0).toInt();
  const QString reference =
      waitForStored(QStringLiteral("the first row"),
                    QStringLiteral("SELECT fs_rig_nota FROM tb_sti_cu_rig_brondal WHERE prg_movimento = ? AND prg_riga = 1"),
                    {listNumber})
          .value(0)
          .toString();
  ASSERT_EQ(reference.size(), 129);
  d().click(win, kButton, QStringLiteral("Salva Lista"));
  // One dialog after the other, each naming its supply teacher.
  QString seen;
  for (int row = 1; row <= 3; ++row) {
    const Tree shown = d().waitUntil(QStringLiteral("the appointment of row %1").arg(row), [&](const Tree& t) {
      const int w = t.window(dialog);
      return w >= 0 && t.labels(w) != seen;
    });
    seen = shown.labels(shown.window(dialog));
    if (row == 1) {
      EXPECT_EQ(textOf(shown, dialog, kText, QStringLiteral("N.ro Prot.")).trimmed(), reference.mid(1, 6).trimmed());
      d().screenshot(QStringLiteral("central-payroll-appointment"));
      d().click(dialog, kText, QStringLiteral("N.ro Prot."));
      d().key(QStringLiteral("ctrl+a"));
      d().type(QStringLiteral("2001"));
    }
    d().click(dialog, kButton, QStringLiteral("Ok"));
  }
  d().waitForWindowGone(dialog);
  answerMessage(QStringLiteral("non è corretta"));
  // The outcome comes with the offer to print the list saved: declined here.
  const QString told = declineMessage(QStringLiteral("E' stato creato il file <"));
  EXPECT_TRUE(told.contains(header.value(2).toString() + QLatin1Char('>'))) << told.toStdString();
  const QString expected = reference.left(1) + QStringLiteral("2001  ") + reference.mid(7);
  const QVariantList stored = waitForStored(
      QStringLiteral("the reference completed in place"),
      QStringLiteral("SELECT COUNT(*), (SELECT fdc_tes_val_Tot FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?) FROM "
                     "tb_sti_cu_rig_brondal WHERE prg_movimento = ? AND fs_rig_nota = ?"),
      {listNumber, listNumber, expected}, [](const QVariantList& r) { return r.value(0).toInt() == 1; });
  EXPECT_EQ(stored.value(1).toString().trimmed(), header.value(1).toString().trimmed());
  const QByteArray xml = contentsOf(QDir(folder).filePath(header.value(2).toString()));
  EXPECT_TRUE(wellFormed(xml));
  EXPECT_TRUE(xml.contains(">2001<")) << xml.toStdString();
  EXPECT_FALSE(xml.startsWith("<?xml"));
}

// The funding ledger of accessory pay on the demo: a chapter typed with two rows and saved, found
// again, given a third row and saved, its details on the preview, removed; then the opening of the
// next year from the balances of this one, and a second opening that finds nothing to open.
TEST_P(SuiteOnScreen, TheFundingLedgerKeepsAChapterAndOpensTheNextYear) {
  const QString win = QStringLiteral("GESTIONE FINANZIAMENTI MINISTERIALI SU CED. UNICO PER COMPENSI ACCESSORI");
  const QString list = QStringLiteral("Lista Record");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Finanziamenti dei Compensi Accessori su Cedolino Unico"), win);
  d().screenshot(QStringLiteral("funding-ledger-window"));
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno :"));
  ASSERT_EQ(year.size(), 4);
  const auto shows = [&](const QString& field, const QString& text) { waitForFieldText(win, field, text); };
  const auto row = [&](const QString& description, const QString& amount) {
    d().click(win, kText, QStringLiteral("Descrizione"));
    d().type(description);
    d().click(win, kText, QStringLiteral("Importo"));
    d().type(amount);
    d().click(win, kButton, QStringLiteral("Ins.  Riga"));
  };
  const QString rows = QStringLiteral(
      "SELECT COUNT(*), COALESCE(SUM(CAST(REPLACE(fdc_fi_rig_importo, ',', '.') AS REAL)), 0) FROM "
      "tb_sti_cu_fi_rig_brondal WHERE fs_fi_rig_anno = ? AND fs_fi_rig_capitolo = '3001' AND fs_fi_rig_sottoconto = '01'");

  // "Caricamento": the key, its object and two rows.
  choose(win, QStringLiteral("Caricamento"));
  d().click(win, kText, QStringLiteral("Capitolo :"));
  d().type(QStringLiteral("3001"));
  d().click(win, kText, QStringLiteral("Piano gestionale"));
  d().type(QStringLiteral("1"));
  d().click(win, kText, QStringLiteral("Oggetto Capitolo"));
  shows(QStringLiteral("Piano gestionale"), QStringLiteral("01"));
  d().type(QStringLiteral("Progetti PON"));
  row(QStringLiteral("Prima assegnazione"), QStringLiteral("1000"));
  shows(QStringLiteral("Tot. Finanziamento"), QStringLiteral("1.000,00"));
  row(QStringLiteral("Seconda assegnazione"), QStringLiteral("250.5"));
  shows(QStringLiteral("Tot. Finanziamento"), QStringLiteral("1.250,50"));
  shows(QStringLiteral("Tot. Disponibilità"), QStringLiteral("1.250,50"));
  d().screenshot(QStringLiteral("funding-ledger-rows"));
  d().click(win, kButton, QStringLiteral("Salva Capitolo"));
  waitForStored(QStringLiteral("the chapter and its two rows"), rows, {year},
                [](const QVariantList& r) { return r[0].toInt() == 2 && qAbs(r[1].toDouble() - 1250.5) < 0.001; });
  waitForStored(QStringLiteral("the chapter's header"),
                QStringLiteral("SELECT fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1 FROM "
                               "tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND fs_fi_tes_capitolo = '3001'"),
                {year}, [](const QVariantList& r) {
                  return r.value(0).toString() == QLatin1String("Progetti PON") &&
                         r.value(1).toString() == QLatin1String("1250,5") && r.value(2).toString() == QLatin1String("0");
                });
  shows(QStringLiteral("Capitolo :"), QString());

  // "Variazione": the chapter found with "Ricerca", a third row, saved again.
  const auto pickChapter = [&] {
    d().click(win, kButton, QStringLiteral("Ricerca"));
    pickFromTheRecordList(list, win, QStringLiteral("|3001|01|"));
    shows(QStringLiteral("Oggetto Capitolo"), QStringLiteral("Progetti PON"));
  };
  choose(win, QStringLiteral("Variazione/Vis.ne Capitoli"));
  pickChapter();
  shows(QStringLiteral("Tot. Finanziamento"), QStringLiteral("1250,5"));
  row(QStringLiteral("Integrazione"), QStringLiteral("49,5"));
  shows(QStringLiteral("Tot. Finanziamento"), QStringLiteral("1.300,00"));
  d().click(win, kButton, QStringLiteral("Salva Capitolo"));
  waitForStored(QStringLiteral("the third row"), rows, {year},
                [](const QVariantList& r) { return r[0].toInt() == 3 && qAbs(r[1].toDouble() - 1300) < 0.001; });

  // Its details on the preview.
  choose(win, QStringLiteral("Stampa Dettagli x Capitolo"));
  pickChapter();
  d().click(win, kButton, QStringLiteral("Stampa"));
  const Tree preview = d().waitForWindow(kPreview);
  EXPECT_TRUE(previewText(preview).contains(QStringLiteral("TOTALE FINANZIAMENTO"))) << previewText(preview).toStdString();
  EXPECT_TRUE(previewText(preview).contains(QStringLiteral("1.300,00"))) << previewText(preview).toStdString();
  d().screenshot(QStringLiteral("funding-ledger-details"));
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  d().waitForWindow(win);

  // Removed after its question: rows and header.
  choose(win, QStringLiteral("Variazione/Vis.ne Capitoli"));
  pickChapter();
  d().click(win, kButton, QStringLiteral("Canc. Capitolo"));
  answerMessage(QStringLiteral("Confermi la cancellazione di tutto il Capitolo ? "));
  waitForStored(QStringLiteral("the chapter removed"),
                QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND "
                               "fs_fi_tes_capitolo = '3001'), (SELECT COUNT(*) FROM tb_sti_cu_fi_rig_brondal WHERE "
                               "fs_fi_rig_anno = ? AND fs_fi_rig_capitolo = '3001')"),
                {year, year}, [](const QVariantList& r) { return r[0].toInt() == 0 && r[1].toInt() == 0; });

  // The next year opened from this one's balances; a second run opens nothing.
  const QString next = QString::number(year.toInt() + 1);
  const QString opened = QStringLiteral(
      "SELECT COUNT(*) FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? AND fs_fi_tes_flg1 = '0' AND "
      "fs_fi_tes_des_cap LIKE 'Da Es.%'");
  const int before = waitForStored(QStringLiteral("the chapters of the next year"), opened, {next}).value(0).toInt();
  choose(win, QStringLiteral("Ripresa Saldi"));
  shows(QStringLiteral("Nuovo Esercizio da Aprire:"), next);
  d().click(win, kButton, QStringLiteral("Rip.Saldi"));
  answerMessage(QStringLiteral("Confermi l'apertura dell'esercizio <") + next);
  const QString told = answerMessage(QStringLiteral("Sono stati Aperti n."));
  const QRegularExpressionMatch count =
      QRegularExpression(QStringLiteral("Sono stati Aperti n\\.(\\d+) Capitoli sull'Esercizio <(\\d{4})>")).match(told);
  ASSERT_TRUE(count.hasMatch()) << told.toStdString();
  EXPECT_EQ(count.captured(2), next);
  EXPECT_GE(count.captured(1).toInt(), 1);
  waitForStored(QStringLiteral("the chapters opened"), opened, {next},
                [&](const QVariantList& r) { return r[0].toInt() == before + count.captured(1).toInt(); });
  d().click(win, kButton, QStringLiteral("Rip.Saldi"));
  answerMessage(QStringLiteral("Confermi l'apertura dell'esercizio <") + next);
  answerMessage(QStringLiteral("Non è stato trovato nessun dato da Trattare"));
  waitForStored(QStringLiteral("nothing more opened"), opened, {next},
                [&](const QVariantList& r) { return r[0].toInt() == before + count.captured(1).toInt(); });
}

// The listing per employee of the demo's accessory-pay lists of the year in a file with TAB between
// the columns: the workbook of the name given (the text file it was made from gone), the column
// captions in its first row, the block of an employee under the sub-heading that names them, the
// totals, never a rule line.
TEST_P(SuiteOnScreen, TheCentralPayrollListingPerEmployeeGoesToATabWorkbook) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazioni Compensi Accessori su Cedolino Unico"), win);
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno :"));
  ASSERT_EQ(year.size(), 4);
  // The second employee in name order with rows on the year's accessory lists: their block starts
  // with its own sub-heading.
  const QVariantList employee = waitForStored(
      QStringLiteral("an employee of the year's accessory lists"),
      QStringLiteral("SELECT d.fs_dip_cogn, d.fs_dip_nome FROM tb_cnl_dip d WHERE d.fs_dip_id IN (SELECT r.fs_rig_dip_id "
                     "FROM tb_sti_cu_rig_brondal r, tb_sti_cu_tes_brondal t WHERE t.prg_movimento = r.prg_movimento AND "
                     "t.fs_tes_anno = ? AND t.fs_tes_flg1 = '0') ORDER BY d.fs_dip_cogn, d.fs_dip_nome, d.fs_dip_id "
                     "LIMIT 1 OFFSET 1"),
      {year});
  const QString name = employee.value(0).toString().trimmed() + QLatin1Char(' ') + employee.value(1).toString().trimmed();
  choose(win, QStringLiteral("Stampa Liquid. per Dipendente"));
  choose(win, QStringLiteral("File Excel "));
  d().click(win, kText, QStringLiteral("Separat.di Campo"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("9"));
  d().key(QStringLiteral("Tab"));
  d().click(win, kButton, QStringLiteral("Stampa"));
  // The name proposed is the print's own, dated, as a workbook.
  const Workbook book = saveThePrintAsTheWorkbook(QStringLiteral("Stampa_CU_"), QStringLiteral("liquidazioni_dipendenti"));
  ASSERT_FALSE(book.sheet.isEmpty());
  const QStringList& texts = book.texts;
  // The texts as written, for the names that hold an apostrophe.
  QStringList plain;
  for (const QString& t : texts)
    plain << QString(t).replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                 .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                 .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  const auto firstCellOf = [&](const QString& text) { return book.cellOf(text); };
  const auto rowOf = [](const QString& cell) { return cell.mid(cell.indexOf(QRegularExpression(QStringLiteral("[0-9]")))).toInt(); };
  // Each caption cut to its column's width.
  for (const char* caption : {"Id.L", "Anno", "Me", "Capitol", "Tipo Compenso", "Oggetto della liquidazione", "Lordo Dip"}) {
    const QString cell = firstCellOf(QString::fromLatin1(caption));
    EXPECT_EQ(rowOf(cell), 1) << caption << " at \"" << cell.toStdString() << "\"\n" << texts.join(QLatin1Char('\n')).toStdString();
  }
  const QString heading = QStringLiteral("Dip.:") + name;
  qsizetype subheading = -1;
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (plain[i].contains(heading)) subheading = i;
  ASSERT_GE(subheading, 0) << name.toStdString() << "\n" << plain.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(plain[subheading].contains(QStringLiteral(" Anno: ") + year)) << plain[subheading].toStdString();
  EXPECT_GT(rowOf(firstCellOf(texts[subheading])), 2);
  EXPECT_FALSE(firstCellOf(QStringLiteral("T O T A L E")).isEmpty());
  for (const QString& t : texts) EXPECT_FALSE(t.contains(QLatin1String("-----"))) << t.toStdString();
  EXPECT_TRUE(texts.filter(QStringLiteral("Data di Stampa:")).size() == 1) << texts.join(QLatin1Char('\n')).toStdString();
  d().waitForWindow(win);
}

// The decree after "Stampa Tabella" of the demo's instrumental functions: the question answered Yes,
// the shipped template copied into the parameters' template folder and merged into the output
// folder with the list's number, total, object and the three signatories of the demo; the decree is
// opened with the desktop's program, or the suite says where it is.
TEST_P(SuiteOnScreen, TheCentralPayrollDecreeIsMadeAfterTheTablePrint) {
  const QString win = QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO");
  startAndSetPassword();
  const QString templates = QDir(d().home()).filePath(QStringLiteral("decreti_matrice"));
  const QString decrees = QDir(d().home()).filePath(QStringLiteral("decreti"));
  ASSERT_TRUE(QDir().mkpath(decrees));
  ASSERT_TRUE(changeTheSuitesDatabase(
      QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_path_matr = ?, fs_par_path_dest = ? WHERE fi_par_prg = 1"),
      {templates + QLatin1Char('/'), decrees + QLatin1Char('/')}));
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Gestione Liquidazioni Compensi Accessori su Cedolino Unico"), win);
  choose(win, QStringLiteral("Stampa Tabella"));
  d().click(win, kButton, QStringLiteral("Ricerca"));
  pickFromTheRecordList(QStringLiteral("Lista Record"), win, QStringLiteral("Funzioni strumentali"));
  waitForFieldText(win, QStringLiteral("Totale Lista"), QStringLiteral("2.550,00"));
  const QString number = textOf(d().tree(), win, kText, QStringLiteral("N.ro Tabella")).trimmed();
  ASSERT_FALSE(number.isEmpty());
  choose(win, QStringLiteral("File Excel "));
  d().click(win, kButton, QStringLiteral("Stampa Lista"));
  ASSERT_TRUE(typeInTheSaveDialog(QDir(d().home()).filePath(QStringLiteral("tabella_funzioni.txt"))));
  answerMessage(QStringLiteral("Elaborazione terminata"));
  d().waitUntil(QStringLiteral("the question on the decree"), [](const Tree& t) {
    return t.messageBox() >= 0 && t.labels(t.messageBox()).contains(QStringLiteral("Vuoi Stampare il decreto"));
  });
  d().click(
      win, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
      QStringLiteral("button \"Sì\" of the question"));
  // Opened with the desktop's program at once; without one the suite says where it was saved.
  const QString decree = QDir(decrees).filePath(QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf"));
  QElapsedTimer since;
  since.start();
  const Tree after = d().waitUntil(QStringLiteral("the decree opened or its message"), [&](const Tree& t) {
    if (t.messageBox() >= 0) return !t.labels(t.messageBox()).contains(QStringLiteral("Vuoi Stampare il decreto"));
    return QFileInfo::exists(decree) && since.elapsed() > 3000;
  });
  if (after.messageBox() >= 0) {
    const QString said = after.labels(after.messageBox());
    EXPECT_TRUE(said.contains(QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf"))) << said.toStdString();
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  }
  // The template where the school had none; the decree merged beside it, whole.
  const QByteArray model = contentsOf(QDir(templates).filePath(QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf")));
  EXPECT_TRUE(model.contains("79####")) << model.toStdString();
  const QByteArray bytes = contentsOf(decree);
  ASSERT_TRUE(bytes.startsWith("{\\rtf1")) << bytes.toStdString();
  EXPECT_EQ(bytes.count('{'), bytes.count('}'));
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
  EXPECT_FALSE(bytes.contains("##")) << bytes.toStdString();
  for (const QByteArray& expected :
       {QByteArray("Vista la liquidazione n. ") + number.toLatin1(), QByteArray("2.550,00"),
        QByteArray("duemilacinquecentocinquanta/00"), QByteArray("Funzioni strumentali al piano dell'offerta formativa"),
        QByteArray("Il Dirigente Scolastico"), QByteArray("Prof.ssa Angela Martini"), QByteArray("Il Direttore S.G.A."),
        QByteArray("Dott. Stefano Galli"), QByteArray("Il Collaboratore Vicario"), QByteArray("Prof. Roberto Conti")})
    EXPECT_TRUE(bytes.contains(expected)) << expected.toStdString() << "\n" << bytes.toStdString();
  EXPECT_TRUE(QDir(decrees).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf")})
      << QDir(decrees).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
  d().waitForWindow(win);
}

// The student import from SIDI on the demo: the enrolled sample of the exchange folder into the
// first class of the selected school for 2024 gives its count, and the class's curriculum rows are
// in the database; the sample with an impossible birth date is refused naming sheet, row and column,
// and none of its students is written.
TEST_P(SuiteOnScreen, TheSidiStudentsAreImportedAndABadWorkbookIsRefused) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT ALUNNI DA SIDI");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Studenti da SIDI Alunni"), win);
  d().click(win, kText, QStringLiteral("Anno Scol.:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("2024"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the second year"), [&](const Tree& t) {
    return textOf(t, win, kText, QStringLiteral("Anno Scol.: /")) == QLatin1String("2025");
  });
  // The workbook list is named by its label while it is empty, then by the name it shows.
  QString shown = QStringLiteral("File Origine");
  const auto importa = [&](const QString& file) {
    d().click(win, {QStringLiteral("combo box")}, shown);
    shown = file;
    d().key(QStringLiteral("Escape"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(file);
    d().click(win, kButton, QStringLiteral("OK"));
    answerMessage(QStringLiteral("Prosegui ?"));
  };
  importa(QStringLiteral("Alunni_Iscritti_2024.xls"));
  answerMessage(QStringLiteral("Sono stati importati n.  5 Studenti."));
  const QVariantList rows = waitForStored(
      QStringLiteral("the curriculum rows of the class"),
      QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT s.fs_sit_cla_id), MIN(s.fs_sit_sc_id), MIN(s.fs_sit_as) FROM "
                     "tb_alu_sit s JOIN tb_alu_alunni a ON a.fs_alu_id = s.fs_sit_alu_id WHERE a.fs_alu_cf IN "
                     "('BRNGLI13A41G478A', 'CSTLRZ13B02A475B', 'DNTMTN13C43Z129C', 'FRNSML13D04G478D', "
                     "'GLLNNA13E45D653E')"),
      {}, [](const QVariantList& row) { return row.value(0).toInt() == 5; });
  EXPECT_EQ(rows.value(1).toInt(), 1);
  EXPECT_EQ(rows.value(2).toString(), QStringLiteral("0005"));
  EXPECT_EQ(rows.value(3).toString(), QStringLiteral("2024"));

  importa(QStringLiteral("Alunni_Iscritti_Data_Errata.xls"));
  const QString said = answerMessage(QStringLiteral("Alunni_Iscritti_Data_Errata.xls>, foglio <Alunni>"));
  EXPECT_TRUE(said.contains(QStringLiteral("foglio <Alunni> alla riga 4, colonna L (Data Nascita): data non valida "
                                           "<30/02/2013>.")))
      << said.toStdString();
  EXPECT_EQ(waitForStored(QStringLiteral("none of the refused students"),
                          QStringLiteral("SELECT COUNT(*) FROM tb_alu_alunni WHERE fs_alu_cf IN ('MRTLCA13A01G478F', "
                                         "'BNDSRA13A41G478G', 'CLMTMS13A01G478H')"),
                          {})
                .value(0)
                .toInt(),
            0);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The student exchange on the demo: the export of the selected school for 2024 writes the four
// files of the set into the exchange folder, each line ended by "|" and CR LF with the fields of its
// layout, the students in the order of their fiscal codes, one for each student of the school with a
// curriculum of the year and a fiscal code; the end message gives that count.
TEST_P(SuiteOnScreen, TheStudentExchangeExportsTheSchoolsStudents) {
  startAndSetPassword();
  // The demo as it is: its Null living states and citizenships are empty positions, never an error box.
  const QString win = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Export Studenti Tutori e Curricolo"), win);
  choose(win, QStringLiteral("Esporta da Voved"));
  d().click(win, kText, QStringLiteral("Anno Scol.:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("2024"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the second year"), [&](const Tree& t) {
    return textOf(t, win, kText, QStringLiteral("Anno Scol.: /")) == QLatin1String("2025");
  });
  d().screenshot(QStringLiteral("student-exchange-export"));
  d().click(win, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  const QString told = answerTheExportUntil(QStringLiteral("Esportate"), false);
  const QRegularExpressionMatch count =
      QRegularExpression(QStringLiteral("Sono state Esportate le scritture di n\\.  (\\d+) Studenti\\.")).match(told);
  ASSERT_TRUE(count.hasMatch()) << told.toStdString();
  const int students = count.captured(1).toInt();
  EXPECT_GT(students, 0);
  const QVariantList stored = waitForStored(
      QStringLiteral("the school's students of 2024"),
      QStringLiteral("SELECT COUNT(DISTINCT a.fs_alu_id) FROM tb_alu_alunni a JOIN tb_alu_sit s ON s.fs_sit_alu_id = "
                     "a.fs_alu_id WHERE a.fs_alu_sc_id = '0005' AND s.fs_sit_sc_id = '0005' AND s.fs_sit_as = "
                     "'2024' AND TRIM(COALESCE(a.fs_alu_cf, '')) <> ''"),
      {});
  EXPECT_EQ(stored.value(0).toInt(), students);

  // The exchange folder also holds the sample set of another installation, in ESEMPIO.
  const auto lines = [&](const QString& name, int separators) {
    return exchangeLines(name, separators, QStringLiteral("ESEMPIO"));
  };
  const QList<QByteArray> records = lines(QStringLiteral("Ana_Alu.txt"), 35);
  EXPECT_EQ(records.size(), students);
  for (qsizetype i = 1; i < records.size(); ++i)
    EXPECT_LE(records[i - 1].split('|').first(), records[i].split('|').first()) << "fiscal code order";
  EXPECT_FALSE(lines(QStringLiteral("Ana_Gen.txt"), 23).isEmpty());
  EXPECT_FALSE(lines(QStringLiteral("Cur_Alu.txt"), 50).isEmpty());
  const QList<QByteArray> header = lines(QStringLiteral("Testata.txt"), 4);
  ASSERT_EQ(header.size(), 1);
  EXPECT_TRUE(header.first().startsWith("2024|MM|0005 - ")) << header.first().toStdString();
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The staff exchange on the demo: the export of a range of surnames writes the three files of the
// set into the exchange folder, each line ended by "|" and CR LF with the fields of its layout: one
// personal record for each employee of the range (not an outsider, not suspended, with a fiscal
// code) in the order of their fiscal codes, and the services and absences of those employees alone;
// the end message gives that count. The set is then imported back in the same window: the first
// employee of the file, overwritten, gets the file's record, services and absences again; the
// second, kept, and his rows stay as they were; the run log opens.
TEST_P(SuiteOnScreen, TheStaffExchangeExportsASurnameRangeAndImportsItBack) {
  startAndSetPassword();
  // The demo leaves some values Null that the records must have: each would be told with a box of
  // its own, all alike for the rows of one employee.
  const auto fill = [&](const QString& table, const QStringList& columns, const QString& value) {
    QStringList set;
    for (const QString& column : columns) set << QStringLiteral("%1 = COALESCE(%1, %2)").arg(column, value);
    return changeTheSuitesDatabase(QStringLiteral("UPDATE %1 SET %2").arg(table, set.join(QStringLiteral(", "))));
  };
  ASSERT_TRUE(fill(QStringLiteral("tb_cnl_dip"),
                   QStringLiteral("fs_dip_cnasc_id fs_dip_st_civ fs_dip_res_comune fs_dip_sosp_retr fs_dip_res_cap "
                                  "fs_dip_res_via fs_dip_res_tel fs_dip_rec_comune fs_dip_rec_cap fs_dip_rec_via "
                                  "fs_dip_sex fs_dip_cod_liq fs_dip_banca fs_dip_doc_ata")
                       .split(QLatin1Char(' ')),
                   QStringLiteral("''")));
  ASSERT_TRUE(fill(QStringLiteral("tb_cnl_dip"), {QStringLiteral("fs_dip_estr_amm")}, QStringLiteral("'N'")));
  ASSERT_TRUE(fill(QStringLiteral("tb_cnl_dip"), {QStringLiteral("fs_dip_sosp")}, QStringLiteral("'0'")));
  ASSERT_TRUE(fill(QStringLiteral("tb_per_scol"),
                   QStringLiteral("fs_scol_catted fs_scol_sc_serv fs_scol_cat fs_scol_doc_ata fs_scol_liv fs_scol_pag "
                                  "fs_scol_note")
                       .split(QLatin1Char(' ')),
                   QStringLiteral("''")));
  ASSERT_TRUE(fill(QStringLiteral("tb_per_scol"), {QStringLiteral("fn_scol_ore_cont"), QStringLiteral("fn_scol_ore_comp")},
                   QStringLiteral("0")));
  ASSERT_TRUE(fill(QStringLiteral("tb_per_assdip"),
                   {QStringLiteral("fs_assdip_assen"), QStringLiteral("fs_assdip_prot"), QStringLiteral("fs_assdip_note"),
                    QStringLiteral("fs_assdip_tot_ass")},
                   QStringLiteral("''")));
  ASSERT_TRUE(fill(QStringLiteral("tb_per_assdip"),
                   QStringLiteral("fi_assdip_gg1 fn_assdip_perc1 fi_assdip_gg2 fn_assdip_perc2 fi_assdip_gg3 "
                                  "fn_assdip_perc3 fi_assdip_inv_rag fi_assdip_comp_acc")
                       .split(QLatin1Char(' ')),
                   QStringLiteral("0")));
  ASSERT_TRUE(fill(QStringLiteral("tb_per_assdip"), {QStringLiteral("fd_assdip_dt_end")}, QStringLiteral("fd_assdip_dt_ini")));
  // The range: from the second to the sixth surname of the demo made of letters alone.
  const QVariantList surnames = waitForStored(
      QStringLiteral("the demo's surnames"),
      QStringLiteral("SELECT GROUP_CONCAT(c, '|') FROM (SELECT DISTINCT UPPER(fs_dip_cogn) AS c FROM tb_cnl_dip "
                     "WHERE fs_dip_cogn GLOB '[A-Za-z]*' AND NOT fs_dip_cogn GLOB '*[^A-Za-z]*' ORDER BY c)"),
      {});
  const QStringList names = surnames.value(0).toString().split(QLatin1Char('|'));
  ASSERT_GE(names.size(), 6) << surnames.value(0).toString().toStdString();
  const QString from = names[1];
  const QString to = names[5];
  const QString chosen =
      QStringLiteral("FROM tb_cnl_dip WHERE UPPER(SUBSTR(fs_dip_cogn || ' ' || fs_dip_nome, 1, %1)) >= ? AND "
                     "UPPER(SUBSTR(fs_dip_cogn || ' ' || fs_dip_nome, 1, %2)) <= ? AND COALESCE(fs_dip_estr_amm, '') "
                     "<> 'S' AND COALESCE(fs_dip_sosp, '') <> '1' AND TRIM(COALESCE(fs_dip_cod_fisc, '')) <> ''")
          .arg(from.size())
          .arg(to.size());
  const QVariantList expected = waitForStored(
      QStringLiteral("the employees of the range"),
      QStringLiteral("SELECT COUNT(*), GROUP_CONCAT(fs_dip_cod_fisc, '|'), GROUP_CONCAT(fs_dip_id, '|'), (SELECT "
                     "COUNT(*) FROM tb_per_scol WHERE fd_scol_ini IS NOT NULL AND fs_scol_dip_id IN (SELECT fs_dip_id "
                     "%1)), (SELECT COUNT(*) FROM tb_per_assdip WHERE fs_assdip_dip_id IN (SELECT fs_dip_id %1)) %1")
          .arg(chosen),
      {from, to, from, to, from, to});
  const int employees = expected.value(0).toInt();
  ASSERT_GT(employees, 0);
  QStringList codes = expected.value(1).toString().split(QLatin1Char('|'));
  codes.sort();
  const QStringList ids = expected.value(2).toString().split(QLatin1Char('|'));
  const int services = expected.value(3).toInt();
  const int absences = expected.value(4).toInt();
  ASSERT_GT(services, 0);
  ASSERT_GT(absences, 0);

  const QString win = QStringLiteral("IMPORT/EXPORT PERSONALE DA VOVED");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Export Personale Assenze e Servizi"), win);
  choose(win, QStringLiteral("Esporta da Voved"));
  d().click(win, kText, QStringLiteral("Da Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(from.toLower());
  d().click(win, kText, QStringLiteral("A   Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(to.toLower());
  d().key(QStringLiteral("Tab"));
  // Each box shows its surname in capitals once left.
  waitForFieldText(win, QStringLiteral("Da Cognome"), from);
  waitForFieldText(win, QStringLiteral("A   Cognome"), to);
  d().screenshot(QStringLiteral("staff-exchange-export"));
  d().click(win, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  const QString told = answerTheExportUntil(QStringLiteral("Esportate"));
  const QRegularExpressionMatch count =
      QRegularExpression(QStringLiteral("Sono state Esportate le scritture di n\\.  (\\d+) Dipendenti\\.")).match(told);
  ASSERT_TRUE(count.hasMatch()) << told.toStdString();
  EXPECT_EQ(count.captured(1).toInt(), employees);

  const auto lines = [&](const QString& name, int separators) { return exchangeLines(name, separators); };
  QStringList written;
  const QList<QByteArray> personal = lines(QStringLiteral("Ana_Dip.txt"), 41);
  for (const QByteArray& line : personal) written << QString::fromLatin1(line.split('|').first());
  EXPECT_EQ(written, codes) << "the employees of the range, in the order of their fiscal codes";
  const auto ofTheRange = [&](const QList<QByteArray>& records, const char* what) {
    for (const QByteArray& line : records)
      EXPECT_TRUE(ids.contains(QString::fromLatin1(line.split('|').first()))) << what << ": " << line.toStdString();
    return records.size();
  };
  const QList<QByteArray> serviceLines = lines(QStringLiteral("Ser_Dip.txt"), 43);
  const QList<QByteArray> absenceLines = lines(QStringLiteral("Ass_Dip.txt"), 21);
  EXPECT_EQ(ofTheRange(serviceLines, "service"), services);
  EXPECT_EQ(ofTheRange(absenceLines, "absence"), absences);

  // The import of the set back: the first employee of the file with services and absences is to be
  // overwritten, the next such one kept. The first one's services and absences are removed and both
  // addresses changed, so that the file brings the first one's back and the second one's change stays.
  ASSERT_GE(personal.size(), 2);
  const auto field = [](const QByteArray& line, int position) {
    return QString::fromLatin1(line.split('|').value(position));
  };
  // An employee's services and absences as sorted lines of the fields compared: the start and end
  // dates, school, task and notes of a service; the dates, type, protocol and notes of an absence.
  const auto fileRows = [&](const QList<QByteArray>& records, const QString& id, std::initializer_list<int> positions) {
    QStringList rows;
    for (const QByteArray& line : records) {
      if (field(line, 0) != id) continue;
      QStringList values;
      for (const int position : positions) values << field(line, position);
      rows << values.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
  };
  const auto storedRows = [&](const QString& id) {
    const QString day = QStringLiteral("COALESCE(strftime('%d/%m/%Y', %1), '')");
    const QString text = QStringLiteral("COALESCE(%1, '')");
    const QVariantList row = waitForStored(
        QStringLiteral("the services and absences of %1").arg(id),
        QStringLiteral("SELECT (SELECT GROUP_CONCAT(r, char(10)) FROM (SELECT %1 || '|' || %2 || '|' || %3 || '|' || %4 "
                       "|| '|' || %5 AS r FROM tb_per_scol WHERE fs_scol_dip_id = ? AND fd_scol_ini IS NOT NULL)), "
                       "(SELECT GROUP_CONCAT(r, char(10)) FROM (SELECT %6 || '|' || %7 || '|' || %8 || '|' || %9 || "
                       "'|' || %10 AS r FROM tb_per_assdip WHERE fs_assdip_dip_id = ?))")
            .arg(day.arg(QStringLiteral("fd_scol_ini")), day.arg(QStringLiteral("fd_scol_end")),
                 text.arg(QStringLiteral("fs_scol_sc_serv")), text.arg(QStringLiteral("fs_scol_mans")),
                 text.arg(QStringLiteral("fs_scol_note")), day.arg(QStringLiteral("fd_assdip_dt_ini")),
                 day.arg(QStringLiteral("fd_assdip_dt_end")), text.arg(QStringLiteral("fs_assdip_assen")),
                 text.arg(QStringLiteral("fs_assdip_prot")))
            .arg(text.arg(QStringLiteral("fs_assdip_note"))),
        {id, id});
    std::pair<QStringList, QStringList> rows;
    if (!row.value(0).isNull()) rows.first = row.value(0).toString().split(QLatin1Char('\n'));
    if (!row.value(1).isNull()) rows.second = row.value(1).toString().split(QLatin1Char('\n'));
    rows.first.sort();
    rows.second.sort();
    return rows;
  };
  const auto address = [&](const QString& id) {
    return waitForStored(QStringLiteral("the address of %1").arg(id),
                         QStringLiteral("SELECT COALESCE(fs_dip_res_via, '') FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id})
        .value(0)
        .toString();
  };
  qsizetype first = -1;
  qsizetype second = -1;
  for (qsizetype i = 0; i < personal.size() && second < 0; ++i) {
    const QString id = field(personal[i], 1);
    if (fileRows(serviceLines, id, {1}).isEmpty() || fileRows(absenceLines, id, {1}).isEmpty()) continue;
    (first < 0 ? first : second) = i;
  }
  ASSERT_GE(second, 0) << "two employees of the range with services and absences";
  const QString overwritten = field(personal[first], 1);
  const QString kept = field(personal[second], 1);
  const QString overwrittenName =
      QStringLiteral("<%1 %2>").arg(field(personal[first], 2), field(personal[first], 3));
  const QStringList overwrittenServices = fileRows(serviceLines, overwritten, {1, 2, 9, 4, 19});
  const QStringList overwrittenAbsences = fileRows(absenceLines, overwritten, {1, 2, 3, 11, 18});
  const std::pair<QStringList, QStringList> keptRows = storedRows(kept);
  ASSERT_FALSE(overwrittenServices.isEmpty() || overwrittenAbsences.isEmpty()) << overwritten.toStdString();
  ASSERT_FALSE(keptRows.first.isEmpty() || keptRows.second.isEmpty()) << kept.toStdString();
  const QString changed = QStringLiteral("VIA CAMBIATA PRIMA DELL'IMPORT 1");
  ASSERT_TRUE(changeTheSuitesDatabase(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_dip_id = ?"), {overwritten}));
  ASSERT_TRUE(changeTheSuitesDatabase(QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id = ?"), {overwritten}));
  ASSERT_TRUE(changeTheSuitesDatabase(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_res_via = ? WHERE fs_dip_id IN (?, ?)"),
                                      {changed, overwritten, kept}));

  const auto clickInMessage = [&](const QString& said, const QString& button) {
    d().click(
        win, [&](const Tree& t, int) { return t.find(t.messageBox(), kButton, button); },
        QStringLiteral("button \"%1\" of the question").arg(button));
    d().waitUntil(QStringLiteral("the question closed"), [&](const Tree& now) {
      return now.messageBox() < 0 || now.labels(now.messageBox()) != said;
    });
  };
  choose(win, QStringLiteral("Importa su Voved"));
  d().screenshot(QStringLiteral("staff-exchange-import"));
  d().click(win, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  // Yes to the first overwrite question and No to every later one; a service already stored is not
  // loaded twice (No), and a stored absence is passed over to go on with the others (Yes).
  QStringList asked;
  QStringList twice;
  QStringList warned;
  QString ended;
  while (ended.isEmpty()) {
    const Tree t = d().waitUntil(QStringLiteral("a message of the import"),
                                 [](const Tree& now) { return now.messageBox() >= 0; });
    const QString said = t.labels(t.messageBox());
    if (said.contains(QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?"))) {
      asked << said;
      clickInMessage(said, said.contains(overwrittenName) ? QStringLiteral("Sì") : QStringLiteral("No"));
    } else if (said.contains(QStringLiteral("Confermi L'importazione ?"))) {
      twice << said;
      clickInMessage(said, QStringLiteral("No"));
    } else if (said.contains(QStringLiteral("Prosegui Nella Ricerca delle altre assenze ?"))) {
      twice << said;
      clickInMessage(said, QStringLiteral("Sì"));
    } else {
      // A warning of the run (a code of the file this database does not know) is told and logged.
      if (said.startsWith(QStringLiteral("Attenzione!!")))
        warned << said;
      else
        ended = said;
      d().answerTheMessageBox(t);
    }
  }
  // The overwritten employee's record, services and absences were written, and the message counts them.
  EXPECT_EQ(ended,
            QStringLiteral("Sono state importate le scritture di n.  1 Dipendenti: n.  1 Anagrafiche, n.  %1 "
                           "Servizi e n.  %2 Assenze.")
                .arg(overwrittenServices.size())
                .arg(overwrittenAbsences.size()));
  ASSERT_EQ(asked.size(), personal.size()) << asked.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(asked.filter(overwrittenName).size(), 1) << asked.join(QLatin1Char('\n')).toStdString();
  // Every service and absence of the kept employee is already stored, and each is asked about.
  const QString keptName =
      QStringLiteral("<%1 %2>").arg(field(personal[second], 2), field(personal[second], 3));
  EXPECT_EQ(twice.filter(keptName).size(), keptRows.first.size() + keptRows.second.size())
      << twice.join(QLatin1Char('\n')).toStdString();
  // The log is opened with the desktop's program; without one the suite says where it was saved.
  QElapsedTimer since;
  since.start();
  const Tree after = d().waitUntil(QStringLiteral("the log opened or its message"), [&](const Tree& t) {
    return t.messageBox() >= 0 || since.elapsed() > 3000;
  });
  const QString where = after.messageBox() >= 0 ? after.labels(after.messageBox()) : QString();
  if (after.messageBox() >= 0) {
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  }
  const QStringList logs = filesNamed(d().home(), QStringLiteral("Segnalazioni.Log"), QDir::Hidden);
  ASSERT_EQ(logs.size(), 1);
  if (!where.isEmpty()) {
    EXPECT_TRUE(where.contains(QStringLiteral("salvato")) && where.contains(QDir::toNativeSeparators(logs.first())))
        << where.toStdString() << "\n" << logs.first().toStdString();
  }
  const QByteArray log = contentsOf(logs.first());
  EXPECT_EQ(log.count("Vuoi Sovrascrivere la ANAGRAFICA ? Si\r\n"), 1) << log.toStdString();
  for (const QString& warning : warned)
    EXPECT_TRUE(log.contains("- " + warning.toUtf8() + "\r\n")) << warning.toStdString();

  // The overwritten employee holds the file's record, services and absences; the kept one is as he was.
  EXPECT_EQ(address(overwritten), field(personal[first], 15));
  EXPECT_EQ(address(kept), changed);
  const std::pair<QStringList, QStringList> overwrittenRows = storedRows(overwritten);
  EXPECT_EQ(overwrittenRows.first, overwrittenServices);
  EXPECT_EQ(overwrittenRows.second, overwrittenAbsences);
  EXPECT_EQ(storedRows(kept), keptRows);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The student exchange's import on the demo: the folder set to the sample set of another
// installation with "Parametri", the institute and 2024 chosen, the import loads the three new
// students, with their curricula, and its log names the municipality it created; the same set
// again asks before overwriting each student, and the answer is logged without a new student.
TEST_P(SuiteOnScreen, TheStudentExchangeImportsTheSampleSetAndAsksBeforeOverwriting) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Export Studenti Tutori e Curricolo"), win);
  const QString dialog = QStringLiteral("Parametri per la Gestione dei Documenti");
  d().click(win, kButton, QStringLiteral("Parametri"));
  d().waitForWindow(dialog);
  waitForFieldText(dialog, QStringLiteral("Path per import Studenti"), QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  d().click(dialog, kText, QStringLiteral("Path per import Studenti"));
  d().key(QStringLiteral("End"));
  d().type(QStringLiteral("ESEMPIO\\"));
  d().click(dialog, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(dialog);
  d().waitForWindow(win);

  d().click(win, kText, QStringLiteral("Anno Scol.:"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("2024"));
  d().key(QStringLiteral("Tab"));
  d().waitUntil(QStringLiteral("the second year"), [&](const Tree& t) {
    return textOf(t, win, kText, QStringLiteral("Anno Scol.: /")) == QLatin1String("2025");
  });
  // The institute, the school of the set's order: it has no classes of its own.
  const auto schoolList = [](const Tree& t, int in) {
    for (const int node : t.all(in, QStringLiteral("combo box")))
      if (QRegularExpression(QStringLiteral("^\\d{4} - ")).match(t.nodes()[std::size_t(node)].text).hasMatch()) return node;
    return -1;
  };
  d().click(win, schoolList, QStringLiteral("the school list"));
  d().key(QStringLiteral("Escape"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("0001"));
  d().key(QStringLiteral("Tab"));
  answerMessage(QStringLiteral("non esistono classi associate alla Scuola 0001"));
  d().screenshot(QStringLiteral("student-exchange-import"));

  // Every message of a run answered with its default button, up to the count.
  const auto run = [&](QStringList& seen) {
    d().click(win, kButton, QStringLiteral("OK"));
    answerMessage(QStringLiteral("Prosegui ?"));
    QString told;
    while (told.isEmpty()) {
      const Tree t = d().waitUntil(QStringLiteral("a message of the import"),
                                   [](const Tree& now) { return now.messageBox() >= 0; });
      const QString said = t.labels(t.messageBox());
      if (said.contains(QStringLiteral(" importati ")))
        told = said;
      else
        seen << said;
      d().answerTheMessageBox(t);
    }
    // The desktop has no program for the log (the suite's environment): the suite names the log.
    const Tree after = d().waitUntil(QStringLiteral("the message of the log"),
                                     [&](const Tree& t) { return t.messageBox() >= 0; });
    const QString logTold = after.labels(after.messageBox());
    EXPECT_TRUE(logTold.startsWith(QStringLiteral("Impossibile aprire il file <")) &&
                logTold.contains(QStringLiteral("/EXPORT/ALUNNI/ESEMPIO/Segnalazioni.Log>: ")))
        << logTold.toStdString();
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
    return told;
  };
  QStringList seen;
  EXPECT_EQ(run(seen), QStringLiteral("Sono stati importati n.  3 Nuove Anagrafiche.")) << seen.join('\n').toStdString();
  const QString students = QStringLiteral(
      "SELECT COUNT(DISTINCT a.fs_alu_id), COUNT(s.fs_sit_as), MIN(a.fs_alu_sc_id) FROM tb_alu_alunni a LEFT JOIN "
      "tb_alu_sit s ON s.fs_sit_alu_id = a.fs_alu_id WHERE a.fs_alu_cf IN ('BNCLRA12C45G478K', 'FRNGPP13D10G478T', "
      "'VRDSFO12E50G478M')");
  const QVariantList loaded = waitForStored(QStringLiteral("the three students of the set"), students, {},
                                            [](const QVariantList& r) { return r.value(0).toInt() == 3; });
  EXPECT_GE(loaded.value(1).toInt(), 3);
  EXPECT_EQ(loaded.value(2).toString(), QStringLiteral("0001"));
  QStringList logs;
  for (const QString& file : filesNamed(d().home(), QStringLiteral("Segnalazioni.Log"), QDir::Hidden))
    if (file.contains(QStringLiteral("ESEMPIO"))) logs << file;
  ASSERT_EQ(logs.size(), 1);
  EXPECT_TRUE(contentsOf(logs.first()).contains("associato come <Comune>"));

  // The same set again: each student is asked for, Yes overwrites him, and nobody is new.
  seen.clear();
  EXPECT_EQ(run(seen), QStringLiteral("Non Sono stati importati Studenti."));
  EXPECT_EQ(seen.filter(QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?")).size(), 3) << seen.join('\n').toStdString();
  EXPECT_EQ(contentsOf(logs.first()).count("Vuoi Sovrascrivere la ANAGRAFICA ? Si\r\n"), 3);
  EXPECT_EQ(waitForStored(QStringLiteral("still three students"), students, {}).value(0).toInt(), 3);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The liquidation window's two files on the demo: mode "X" of March for a range of surnames to the
// preview writes the month's SIDI file, whole, and says where; the preview ends with the totals
// and the closing page. Mode "M" of the whole year prints the Modello M prospect with its totals
// and writes c_modm.txt.
TEST_P(SuiteOnScreen, TheLiquidationRunsWriteTheSidiFileAndModelloM) {
  const QString prospect = QStringLiteral("STAMPA PROSPETTO LIQUIDAZIONI E RITENUTE");
  startAndSetPassword();
  openPrintWindow(QStringLiteral("RETRIBUZIONI"),
                  QStringLiteral("Stampa Prospetto Liquidazioni e Ritenute (ex Espor Liquidazioni Sidi bilancio)"),
                  prospect);
  choose(prospect, QStringLiteral("Video"));
  static const QStringList months{
      QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
      QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
      QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
      QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
  QString month;
  d().waitUntil(QStringLiteral("the month list"), [&](const Tree& now) {
    for (const int box : now.all(now.window(prospect), QStringLiteral("combo box")))
      if (months.contains(now.nodes()[std::size_t(box)].text)) {
        month = now.nodes()[std::size_t(box)].text;
        return true;
      }
    return false;
  });
  d().click(prospect, {QStringLiteral("combo box")}, month);
  d().key(QStringLiteral("Home"));
  d().key(QStringLiteral("Down"));
  d().key(QStringLiteral("Down"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("MARZO chosen"), [&](const Tree& now) {
    return now.find(now.window(prospect), {QStringLiteral("combo box")}, QStringLiteral("MARZO")) >= 0;
  });
  d().click(prospect, kText, QStringLiteral("Da Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("ROSSI"));
  d().click(prospect, kText, QStringLiteral("A  Cognome"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("ROSSINI"));
  d().key(QStringLiteral("Tab"));
  // The window opens with the register left alone: the run is to register its file.
  setBox(prospect, QStringLiteral("Non Aggiorna Contatore dei File Generati"), false);
  const auto runButton = [](const Tree& t, int window) {
    for (const int b : t.all(window, QStringLiteral("push button")))
      if (t.nodes()[std::size_t(b)].name.contains(QLatin1String("Stampa Elenco Compensi e Ritenute"))) return b;
    return -1;
  };
  d().click(prospect, runButton, QStringLiteral("the run button"));

  // The file is registered and told before the totals and the closing page reach the preview,
  // which may already show the run's first lines.
  const QString completed = QStringLiteral("ESPORTAZIONE COMPLETATA.E' stato creato il file <");
  const Tree seen = d().waitUntil(QStringLiteral("the message \"%1\" or the end of the run").arg(completed),
                                  [&](const Tree& now) {
                                    if (now.messageBox() >= 0) return true;
                                    const int tutto =
                                        now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
                                    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
                                  });
  d().screenshot(QStringLiteral("liquidation-sidi-told"));
  ASSERT_GE(seen.messageBox(), 0) << "no message; the preview:\n" << previewText(seen).toStdString();
  const QString told = answerMessage(completed);
  const QRegularExpressionMatch named =
      QRegularExpression(QStringLiteral("<([^<>]*BL_[^<>_]+_\\d{4}03_(\\d{3})\\.xml)>")).match(told);
  ASSERT_TRUE(named.hasMatch()) << told.toStdString();
  const QByteArray sidi = contentsOf(named.captured(1));
  ASSERT_FALSE(sidi.isEmpty()) << named.captured(1).toStdString();
  EXPECT_FALSE(QFile::exists(named.captured(1) + QStringLiteral(".tmp")));
  EXPECT_TRUE(sidi.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"));
  EXPECT_EQ(sidi.count("\n"), sidi.count("\r\n"));
  // Whole: the root element that the second line opens is closed by the last one.
  const QList<QByteArray> lines = sidi.trimmed().split('\n');
  ASSERT_GE(lines.size(), 3);
  const QByteArray root = lines.at(1).trimmed().mid(1).split('>').first();
  EXPECT_EQ(lines.last().trimmed(), "</" + root + ">") << sidi.toStdString();
  EXPECT_GT(sidi.count("<Importo>"), 0) << sidi.toStdString();

  d().waitForWindow(kPreview);
  Tree t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
    const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
  });
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("Export Liquidazioni"))) << previewText(t).toStdString();
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pagina 1 di (\\d+)$")).match(pageLabel(t));
  ASSERT_TRUE(pages.hasMatch()) << pageLabel(t).toStdString();
  if (pages.captured(1) != QLatin1String("1")) {
    const QString last = QStringLiteral("Pagina %1 di %1").arg(pages.captured(1));
    d().click(kPreview, kButton, QStringLiteral("Ultima >>"));
    t = d().waitUntil(QStringLiteral("\"%1\" in the preview").arg(last),
                      [&](const Tree& now) { return pageLabel(now) == last; });
  }
  d().screenshot(QStringLiteral("liquidation-closing-page"));
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("RIEPILOGO SPESA PROGETTO/ATTIVITA'")))
      << previewText(t).toStdString();
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("TOTALE"))) << previewText(t).toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  d().waitForWindow(prospect);
  d().click(prospect, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(prospect);

  // Modello M of the whole year.
  const QString modelM = QStringLiteral("STAMPA MODELLO M PER CONSUNTIVO");
  d().chooseMenu(QStringLiteral("RETRIBUZIONI"), QStringLiteral("Stampa Modello M per Consuntivo"));
  d().waitForWindow(modelM);
  choose(modelM, QStringLiteral("Video"));
  d().click(modelM, kButton, QStringLiteral("Stampa"));
  d().waitForWindow(kPreview);
  t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
    const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
  });
  d().screenshot(QStringLiteral("liquidation-modello-m"));
  const QRegularExpressionMatch mPages =
      QRegularExpression(QStringLiteral("^Pagina 1 di (\\d+)$")).match(pageLabel(t));
  ASSERT_TRUE(mPages.hasMatch()) << pageLabel(t).toStdString();
  if (mPages.captured(1) != QLatin1String("1")) {
    const QString last = QStringLiteral("Pagina %1 di %1").arg(mPages.captured(1));
    d().click(kPreview, kButton, QStringLiteral("Ultima >>"));
    t = d().waitUntil(QStringLiteral("\"%1\" in the preview").arg(last),
                      [&](const Tree& now) { return pageLabel(now) == last; });
  }
  EXPECT_TRUE(previewText(t).contains(QStringLiteral("T O T A L I"))) << previewText(t).toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
  // Beside the SIDI file, in the "XML" folder of the generated files.
  const QString modmFile = QFileInfo(named.captured(1)).dir().filePath(QStringLiteral("c_modm.txt"));
  ASSERT_TRUE(QFile::exists(modmFile)) << modmFile.toStdString();
  const QByteArray modm = contentsOf(modmFile);
  ASSERT_FALSE(modm.isEmpty());
  EXPECT_TRUE(modm.endsWith("\r\n"));
  EXPECT_EQ(modm.count("\n"), modm.count("\r\n"));
  for (const QByteArray& line : modm.trimmed().split('\n')) EXPECT_EQ(line.count('|'), 12) << line.toStdString();
  EXPECT_FALSE(QFile::exists(modmFile + QStringLiteral(".tmp")));
  d().waitForWindow(modelM);
  d().click(modelM, kButton, QStringLiteral("Fine"));
}

// The final evaluations export on the demo: class 3A of the selected lower secondary school in its
// term with the final outcome goes to the SIDI file the window proposes in the exchange folder,
// every question answered with its default button (go on with the next student); the file holds
// the class's lines of 13 fields, each ended by "|", and the end message counts the students.
TEST_P(SuiteOnScreen, TheFinalEvaluationsOfAClassGoToTheSidiFile) {
  startAndSetPassword();
  const QString win = QStringLiteral("EXPORT VALUTAZIONI ALUNNI");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Export Valutazioni Finali Studenti"), win);
  // The class list shows its blank entry, so it is named by its label. What is typed into its box is
  // not a choice: the entry is picked from the opened list.
  d().click(win, {QStringLiteral("combo box")}, QStringLiteral("Classe in Elab.:"));
  d().key(QStringLiteral("alt+Down"));
  d().type(QStringLiteral("3A"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("class 3A chosen"), [&](const Tree& now) {
    if (now.messageBox() >= 0) return false;
    for (const int box : now.all(now.window(win), QStringLiteral("combo box")))
      if (now.nodes()[std::size_t(box)].text.startsWith(QStringLiteral("3A + "))) return true;
    return false;
  });
  const QString name = textOf(d().tree(), win, kText, QStringLiteral("File da generare"));
  ASSERT_TRUE(name.endsWith(QStringLiteral("VANOSW20120615.txt"))) << name.toStdString();
  d().click(win, kButton, QStringLiteral("OK"));
  QString said;
  for (int asked = 0; asked < 100 && !said.contains(QStringLiteral("Studenti.")); ++asked) {
    const Tree t = d().waitUntil(QStringLiteral("a message of the run"),
                                 [](const Tree& now) { return now.messageBox() >= 0; });
    said = t.labels(t.messageBox());
    d().answerTheMessageBox(t);
  }
  static const QRegularExpression counted(QStringLiteral("Sono stati trattati n\\.  (\\d+) Studenti\\."));
  const QRegularExpressionMatch count = counted.match(said);
  ASSERT_TRUE(count.hasMatch()) << said.toStdString();
  const QString file = QDir(d().home()).filePath(QStringLiteral(".local/share/BrondalReport/C/EXPORT/SIDI_ALUNNI/") + name);
  const QByteArray bytes = contentsOf(file);
  ASSERT_FALSE(bytes.isEmpty()) << file.toStdString();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
  QSet<QByteArray> students;
  for (const QByteArray& line : bytes.trimmed().split('\n')) {
    EXPECT_EQ(line.trimmed().count('|'), 13) << line.toStdString();
    EXPECT_TRUE(line.trimmed().endsWith('|')) << line.toStdString();
    students.insert(line.split('|').value(3));
  }
  EXPECT_LE(students.size(), count.captured(1).toInt());
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The export for the offline scrutiny on the program's demo: class 3A of the selected school and
// year and its second term, the question answered, the students without a study plan left out; one
// file per plan, each with the students' votes and the class with its plan's subjects.
TEST_P(SuiteOnScreen, TheClassGoesToTheOfflineScrutinyFiles) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Export Alunni per Scrutini OffLine "), win);
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno Scol.:"));
  const QString next = textOf(d().tree(), win, kText, QStringLiteral("Anno Scol.: /"));
  ASSERT_EQ(next, QString::number(year.toInt() + 1)) << year.toStdString();
  const QString said = exportTheClass3AOfTheSecondTerm(win);
  static const QRegularExpression counted(
      QStringLiteral("Sono state Esportate le scritture di n\\.  (\\d+) Studenti della classe 3A \\+ "));
  const QRegularExpressionMatch count = counted.match(said);
  ASSERT_TRUE(count.hasMatch()) << said.toStdString();
  const int students = count.captured(1).toInt();
  EXPECT_GT(students, 0);

  const QStringList files = filesNamed(d().home(), QStringLiteral("Scuola_*_Classe_3A_FT_*.scr"), QDir::Hidden);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) EXPECT_TRUE(file.contains(QStringLiteral("/EXPORT/ALUNNI/"))) << file.toStdString();
  EXPECT_TRUE(files.first().endsWith(QStringLiteral("_1.scr"))) << files.first().toStdString();
  static const QRegularExpression files1(QStringLiteral("Su n\\. (\\d+) file per la presenza di piani di studio"));
  const QRegularExpressionMatch many = files1.match(said);
  EXPECT_EQ(files.size(), many.hasMatch() ? many.captured(1).toInt() : 1) << said.toStdString();
  static const QRegularExpression studentLine(QStringLiteral("^Stu_(\\S+)=(.{30})((.{10}.{8}\\d{3})+)$"));
  QSet<QString> written;
  bool voted = false;
  for (const QString& file : files) {
    EXPECT_TRUE(file.contains(QStringLiteral("_Classe_3A_FT_Q2_"))) << file.toStdString();
    const QByteArray bytes = contentsOf(file);
    EXPECT_TRUE(bytes.endsWith("\r\n")) << file.toStdString();
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << file.toStdString();
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5) << bytes.toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("[STUDENTI]"));
    const qsizetype classes = lines.indexOf(QStringLiteral("[CLASSI E PIANI STUDIO]"));
    ASSERT_GT(classes, 1) << bytes.toStdString();
    QStringList here;
    for (qsizetype i = 1; i < classes; ++i) {
      if (lines.at(i).isEmpty()) continue;
      const QRegularExpressionMatch m = studentLine.match(lines.at(i));
      EXPECT_TRUE(m.hasMatch()) << lines.at(i).toStdString();
      EXPECT_FALSE(m.captured(2).trimmed().isEmpty()) << lines.at(i).toStdString();
      here << m.captured(1);
      // Each subject: its code, the four vote codes and the hours of absence.
      const QString votes = m.captured(3);
      for (qsizetype at = 0; at + 21 <= votes.size(); at += 21)
        if (votes.mid(at + 10, 8) != QLatin1String("00000000")) voted = true;
      written.insert(m.captured(1));
    }
    EXPECT_FALSE(here.isEmpty()) << file.toStdString();
    const QStringList section = lines.mid(classes + 1);
    EXPECT_TRUE(section.contains(QStringLiteral("Anno_Scolastico=") + year + QLatin1Char('/') + next))
        << bytes.toStdString();
    const auto valueOf = [&](const QString& key) {
      for (const QString& line : section)
        if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
      return QString();
    };
    EXPECT_FALSE(valueOf(QStringLiteral("Release_Programma")).isEmpty());
    EXPECT_FALSE(valueOf(QStringLiteral("Codice_Scuola")).isEmpty());
    EXPECT_TRUE(valueOf(QStringLiteral("Frazione_Temporale")).startsWith(QStringLiteral("Q2 - ")));
    // The class: its key and its name, then each student's plan and code.
    const QString klass = valueOf(QStringLiteral("Classe"));
    EXPECT_TRUE(klass.mid(10).startsWith(QStringLiteral("3A + "))) << klass.toStdString();
    const QString plan = klass.mid(40, 4).trimmed();
    ASSERT_FALSE(plan.isEmpty()) << klass.toStdString();
    for (const QString& id : here)
      EXPECT_TRUE(klass.contains(plan.leftJustified(4, QLatin1Char(' ')) + id)) << id.toStdString();
    EXPECT_FALSE(valueOf(QStringLiteral("Materie_") + plan).isEmpty()) << bytes.toStdString();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
  }
  EXPECT_EQ(written.size(), students);
  EXPECT_TRUE(voted);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The liceo of the program's demo: its class 3A has students on two study plans, so the export
// writes two files, one per plan, and says so.
TEST_P(SuiteOnScreen, TheLiceosClass3AGoesToOneFilePerStudyPlan) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Export Alunni per Scrutini OffLine "),
                  win);
  // The click opens the list; the typed code finds the liceo there and Return takes it.
  d().click(win, listOnTheRowOf(QStringLiteral("Scuola:")), QStringLiteral("the list of the schools"));
  d().type(QStringLiteral("0006"));
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the liceo chosen"), [&](const Tree& now) {
    for (const int box : now.all(now.window(win), QStringLiteral("combo box")))
      if (now.nodes()[std::size_t(box)].text.startsWith(QStringLiteral("0006 - "))) return true;
    return false;
  });
  // Leaving the school box lists the liceo's classes.
  d().click(win, kText, QStringLiteral("Da Alunno:"));
  const QString said = exportTheClass3AOfTheSecondTerm(win);
  EXPECT_TRUE(said.contains(QStringLiteral("Su n. 2 file per la presenza di piani di studio diversi")))
      << said.toStdString();
  const QStringList files =
      filesNamed(d().home(), QStringLiteral("Scuola_0006_Classe_3A_FT_Q2_*.scr"), QDir::Hidden);
  ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(files.at(0).endsWith(QStringLiteral("_1.scr")));
  EXPECT_TRUE(files.at(1).endsWith(QStringLiteral("_2.scr")));
  QSet<QString> plans;
  for (const QString& file : files)
    for (const QString& line : QString::fromLatin1(contentsOf(file)).split(QStringLiteral("\r\n")))
      if (line.startsWith(QStringLiteral("Materie_"))) plans.insert(line.section(QLatin1Char('='), 0, 0));
  EXPECT_EQ(plans.size(), 2);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The SIDI inventory export on the program's demo: the header parameters asked at the window's load
// (Annulla once and No, then filled), the seat's current inventory exported, then exported again
// appended to the files in the folder; the keyed files never repeat a key.
TEST_P(SuiteOnScreen, TheInventoryExportWritesTheNineSidiFiles) {
  startAndSetPassword();
  const QString win = QStringLiteral("EXPORT INVENTARIO VERSO SIDI");
  const QString dialog = QStringLiteral("Parametri di Testata della Fornitura");
  const auto clickInMessage = [&](const QString& question, const QString& button) {
    d().waitUntil(QStringLiteral("the question \"%1\"").arg(question), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(question);
    });
    d().click(
        win, [&](const Tree& t, int) { return t.find(t.messageBox(), kButton, button); },
        QStringLiteral("button \"%1\" of the question").arg(button));
    d().waitUntil(QStringLiteral("the question closed"), [&](const Tree& now) {
      return now.messageBox() < 0 || !now.labels(now.messageBox()).contains(question);
    });
  };
  logInFromTheMenu(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Export Inventario verso Sidi"));
  d().waitForWindow(dialog);
  d().click(dialog, kButton, QStringLiteral("Annulla"));
  clickInMessage(QStringLiteral("I parametri di testata non sono completi. Vuoi abbandonare la funzione ?"),
                 QStringLiteral("No"));
  d().waitForWindow(dialog);
  const QString folder = QDir(d().home()).filePath(QStringLiteral("sidi")) + QLatin1Char('/');
  const auto fill = [&](const QString& label, const QString& text) {
    d().click(dialog, kText, label);
    d().key(QStringLiteral("ctrl+a"));
    d().type(text);
  };
  fill(QStringLiteral("Path File Generati"), folder);
  fill(QStringLiteral("Codice Istituto Principale"), QStringLiteral("0001"));
  fill(QStringLiteral("Anno di Gestione"), QStringLiteral("2024"));
  d().click(dialog, kButton, QStringLiteral("Ok"));
  d().waitForWindowGone(dialog);
  takeTheProposedPrinter();
  d().waitForWindow(win);
  EXPECT_EQ(d().setting(QStringLiteral("EXPORT INVENTARIO"), QStringLiteral("Cod_Scu_Ut")), QStringLiteral("0001"));

  static const char* const names[] = {"TESTATA.TXT",      "ANAGSEDE.TXT",     "ANAGUBICAZIONE.TXT",
                                      "TIPOLMACROARTIC.TXT", "ARTBENINVENT.TXT", "BENINVMOBILI.TXT",
                                      "BENINVVALMOB.TXT", "BENINVMATBIBLIO.TXT", "BENINVIMMOBILI.TXT"};
  const auto linesOf = [&](int i) {
    QFile f(folder + QString::fromLatin1(names[i - 1]));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << names[i - 1];
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  };
  d().click(win, kButton, QStringLiteral("OK"));
  clickInMessage(QStringLiteral("Prosegui ?"), QStringLiteral("Sì"));
  const QString said = answerMessage(QStringLiteral("Operazione Terminata con Successo"));
  EXPECT_TRUE(said.contains(QStringLiteral("vanno compressi su un unico file <Es.Inventario.zip>"))) << said.toStdString();
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(QFile::exists(folder + QString::fromLatin1(names[i - 1]))) << names[i - 1];
  const qsizetype items = linesOf(5).size();
  ASSERT_GT(items, 0);
  EXPECT_EQ(linesOf(1).size(), 1);
  EXPECT_EQ(linesOf(6).size() + linesOf(8).size(), items);

  d().click(win, kButton, QStringLiteral("OK"));
  clickInMessage(QStringLiteral("Prosegui ?"), QStringLiteral("Sì"));
  clickInMessage(QStringLiteral("già esistono"), QStringLiteral("No"));
  answerMessage(QStringLiteral("Operazione Terminata con Successo"));
  EXPECT_EQ(linesOf(5).size(), 2 * items);
  const int keys[] = {1, 1, 2, 1};
  for (int i = 1; i <= 4; ++i) {
    QSet<QByteArray> seen;
    for (const QByteArray& line : linesOf(i)) {
      EXPECT_TRUE(line.endsWith('\r')) << names[i - 1];
      const QByteArray key = line.split('|').value(keys[i - 1] - 1);
      EXPECT_FALSE(seen.contains(key)) << names[i - 1] << " " << key.toStdString();
      seen.insert(key);
    }
  }
  EXPECT_TRUE(linesOf(7).isEmpty());
  EXPECT_TRUE(linesOf(9).isEmpty());
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The electronic register's vote file that the demo leaves in the exchange folder, imported in mode
// "S" for the first period (the window's proposals: the selected year, the first period, the only
// file of the list): the test run ("Import di Prova") counts the file's students and stores nothing,
// then the run itself stores a row for each line; neither leaves a warning in the log.
TEST_P(SuiteOnScreen, TheDemoRegisterFileImportsWithAndWithoutTheTestRun) {
  startAndSetPassword();
  const QStringList files = filesNamed(d().home(), QStringLiteral("Registro_Elettronico_*.txt"), QDir::Hidden);
  ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(files.first().contains(QStringLiteral("/EXPORT/ALUNNI/"))) << files.first().toStdString();
  const QByteArray bytes = contentsOf(files.first());
  QSet<QByteArray> students;
  int lines = 0;
  for (const QByteArray& line : bytes.split('\n')) {
    if (line.isEmpty()) continue;
    ++lines;
    students.insert(line.left(16));
  }
  ASSERT_GT(lines, 0);
  const QString win = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Votazioni da Reg.Elettronico"), win);
  const QString year = textOf(d().tree(), win, kText, QStringLiteral("Anno Scol.:"));
  ASSERT_TRUE(files.first().endsWith(QStringLiteral("_") + year + QStringLiteral(".txt"))) << year.toStdString();
  const QString rows = QStringLiteral(
      "SELECT COUNT(*) FROM tb_sce_vad WHERE fs_vad_sc_id = '0005' AND fs_vad_as = ? AND fs_vad_ft_id = 'Q1'");
  const int before = waitForStored(QStringLiteral("the first period's rows"), rows, {year}).value(0).toInt();
  const QString counted =
      QStringLiteral("Sono stati importati i voti di n.  %1 Studenti.").arg(students.size());
  for (const bool test : {true, false}) {
    SCOPED_TRACE(test);
    // The box is ticked for the test run and cleared for the run itself.
    d().click(win, kBox, QStringLiteral("Import di Prova"));
    d().click(win, kButton, QStringLiteral("OK"));
    answerMessage(QStringLiteral("Prosegui ?"));
    const QString said = answerMessage(QStringLiteral("Sono stati importati"));
    EXPECT_TRUE(said.contains(counted)) << said.toStdString();
    const QVariantList stored = waitForStored(QStringLiteral("the register's rows"), rows, {year},
                                              [&](const QVariantList& r) {
                                                return test || r.value(0).toInt() == before + lines;
                                              });
    EXPECT_EQ(stored.value(0).toInt(), test ? before : before + lines);
    QStringList logs;
    for (const QString& file : filesNamed(d().home(), QStringLiteral("Segnalazioni.Log"), QDir::Hidden))
      if (!file.contains(QStringLiteral("ESEMPIO"))) logs << file;
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(contentsOf(logs.first()), QByteArray());
  }
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// A class file of the offline scrutiny exported, filled as the scrutiny program gives it back and
// imported in mode "I" (the second term chosen for it, the run confirmed, the warnings on the votes
// VOVED does not hold answered): a student of the file gets its votes and hours of absence in both
// tables of the lower secondary school, and every student of the file a done state with the
// file's eligibility vote.
TEST_P(SuiteOnScreen, TheFilledScrutinyFileImportsTheVotesOfItsStudents) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Export Alunni per Scrutini OffLine "), win);
  EXPECT_TRUE(exportTheClass3AOfTheSecondTerm(win).contains(QStringLiteral("Sono state Esportate")));
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
  const QStringList files = filesNamed(d().home(), QStringLiteral("Scuola_*_Classe_3A_FT_Q2_*.scr"), QDir::Hidden);
  ASSERT_FALSE(files.isEmpty());

  // The votes the scrutiny gives back: codes that VOVED holds as votes, so that no warning comes.
  const QString filled = QFileInfo(files.first()).dir().filePath(QStringLiteral("Reso_3A.scr"));
  QProcess fill;
  fill.start(QStringLiteral("python3"), {QStringLiteral(BRONDAL_TEST_DATA "/scr/riempi_scr.py"), files.first(),
                                         filled, QStringLiteral("--codici"), QStringLiteral("07,10,06,08,09")});
  ASSERT_TRUE(fill.waitForFinished(60000));
  ASSERT_EQ(fill.exitCode(), 0) << fill.readAllStandardError().toStdString();
  const QStringList lines = QString::fromLatin1(contentsOf(filled)).split(QStringLiteral("\r\n"));
  const auto valueOf = [&](const QString& key) {
    for (const QString& line : lines)
      if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
    return QString();
  };
  QStringList students;
  for (const QString& line : lines)
    if (line.startsWith(QStringLiteral("Stu_"))) students << line.mid(4, line.indexOf(QLatin1Char('=')) - 4);
  ASSERT_FALSE(students.isEmpty());
  const QString student = students.first();
  const QString school = valueOf(QStringLiteral("Codice_Scuola")).left(4);
  const QString year = valueOf(QStringLiteral("Anno_Scolastico")).left(4);
  // Each subject of the student: its code, the vote code of its first slot and its hours.
  const QString entries = valueOf(QStringLiteral("Stu_") + student).mid(30);
  ASSERT_FALSE(entries.isEmpty());
  ASSERT_EQ(entries.size() % 21, 0) << entries.toStdString();
  QStringList expected;
  QString subjects = QStringLiteral(",");
  for (qsizetype at = 0; at < entries.size(); at += 21) {
    const QString subject = entries.mid(at, 10).trimmed();
    expected << subject + QLatin1Char('|') + QString::number(entries.mid(at + 10, 2).toInt()) +
                    QLatin1Char('|') + QString::number(entries.mid(at + 18, 3).toInt());
    subjects += subject + QLatin1Char(',');
  }
  expected.sort();

  d().chooseMenu(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Votazioni da Scrutini OffLine"));
  d().waitForWindow(win);
  // The filled file and its term.
  chooseWithTheSecondTermAndOk(win, QStringLiteral("File"), QStringLiteral("Reso"),
                               QStringLiteral("the filled file chosen"),
                               [](const QString& name) { return name == QLatin1String("Reso_3A.scr"); });
  const QString asked = answerMessage(QStringLiteral("presenti sul file <Reso_3A.scr>"));
  EXPECT_TRUE(asked.contains(QStringLiteral("Prosegui ?"))) << asked.toStdString();
  // The slots the scrutiny left as exported bring back a starred vote as its code, which the demo
  // holds as a vote: nothing is told but the count.
  QString said;
  for (int shown = 0; shown < 500 && !said.startsWith(QStringLiteral("Sono stati importati")); ++shown) {
    const Tree t = d().waitUntil(QStringLiteral("a message of the import"),
                                 [](const Tree& now) { return now.messageBox() >= 0; });
    said = t.labels(t.messageBox());
    EXPECT_TRUE(said.startsWith(QStringLiteral("Sono stati importati"))) << said.toStdString();
    d().answerTheMessageBox(t);
  }
  EXPECT_EQ(said, QStringLiteral("Sono stati importati i voti di n.  %1 Studenti.").arg(students.size()));

  const QString rows = QStringLiteral(
      "SELECT GROUP_CONCAT(r, ';') FROM (SELECT fs_vad_mat_id || '|' || IFNULL(fs_vad_vt_1_id, '') || '|' || "
      "IFNULL(fi_vad_ass_h, '') AS r FROM %1 WHERE fs_vad_sc_id = ? AND fs_vad_as = ? AND fs_vad_alu_id = ? AND "
      "fs_vad_ft_id = 'Q2' AND instr(?, ',' || fs_vad_mat_id || ',') > 0 ORDER BY r)");
  for (const QString& table : {QStringLiteral("tb_sce_vad"), QStringLiteral("tb_alu_vad")}) {
    SCOPED_TRACE(table.toStdString());
    const QVariantList stored = waitForStored(QStringLiteral("the student's votes in ") + table, rows.arg(table),
                                              {school, year, student, subjects}, [&](const QVariantList& r) {
                                                return r.value(0).toString() == expected.join(QLatin1Char(';'));
                                              });
    EXPECT_EQ(stored.value(0).toString().toStdString(), expected.join(QLatin1Char(';')).toStdString());
  }
  // Every student of the file is done, and the third year's eligibility vote of the file ("07") is
  // VOVED's vote "7".
  const QVariantList state = waitForStored(
      QStringLiteral("the students' state"),
      QStringLiteral("SELECT COUNT(*), SUM(fs_vam_stato = 'C'), SUM(fs_vam_vt_idon = '7'), "
                     "SUM(fs_vam_alu_id = ?) FROM tb_alu_vam WHERE fs_vam_sc_id = ? AND fs_vam_as = ? AND "
                     "fs_vam_ft_id = 'Q2' AND instr(?, ',' || fs_vam_alu_id || ',') > 0"),
      {student, school, year, QLatin1Char(',') + students.join(QLatin1Char(',')) + QLatin1Char(',')},
      [&](const QVariantList& r) { return r.value(0).toInt() == students.size(); });
  EXPECT_EQ(state.value(0).toInt(), students.size());
  EXPECT_EQ(state.value(1).toInt(), students.size());
  EXPECT_EQ(state.value(2).toInt(), students.size());
  EXPECT_EQ(state.value(3).toInt(), 1);
  // The run's log is made empty and left unopened.
  QStringList logs;
  for (const QString& file : filesNamed(d().home(), QStringLiteral("Segnalazioni.Log"), QDir::Hidden))
    if (!file.contains(QStringLiteral("ESEMPIO"))) logs << file;
  ASSERT_EQ(logs.size(), 1);
  EXPECT_EQ(contentsOf(logs.first()), QByteArray());
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The student export of the program's demo taken back by a second installation of the demo: the
// school's set for 2024 exported, the suite ended and started again in the same home on a fresh demo
// database, the set imported from the exchange folder where the export left it. Each student is
// asked for and overwritten, and nothing else is told: no place, school, course or class made up,
// nobody new; the log holds the answers alone.
TEST_P(SuiteOnScreen, TheStudentExportOfTheDemoGoesBackIntoASecondDemo) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
  const QString entry = QStringLiteral("Import Export Studenti Tutori e Curricolo");
  const auto theYear2024 = [&] {
    d().click(win, kText, QStringLiteral("Anno Scol.:"));
    d().key(QStringLiteral("ctrl+a"));
    d().type(QStringLiteral("2024"));
    d().key(QStringLiteral("Tab"));
    d().waitUntil(QStringLiteral("the second year"), [&](const Tree& t) {
      return textOf(t, win, kText, QStringLiteral("Anno Scol.: /")) == QLatin1String("2025");
    });
  };
  const auto theSchool = [&](const Tree& t) {
    for (const int node : t.all(t.window(win), QStringLiteral("combo box")))
      if (QRegularExpression(QStringLiteral("^\\d{4} - "))
              .match(t.nodes()[std::size_t(node)].text)
              .hasMatch())
        return t.nodes()[std::size_t(node)].text;
    return QString();
  };
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), entry, win);
  choose(win, QStringLiteral("Esporta da Voved"));
  theYear2024();
  EXPECT_TRUE(theSchool(d().tree()).startsWith(QStringLiteral("0005 - ")))
      << theSchool(d().tree()).toStdString();
  d().click(win, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  // The export tells a student without a fiscal code, left out, on the way.
  const QString told = answerTheExportUntil(QStringLiteral("Esportate"), false);
  const QRegularExpressionMatch count =
      QRegularExpression(QStringLiteral("Sono state Esportate le scritture di n\\.  (\\d+) Studenti\\."))
          .match(told);
  ASSERT_TRUE(count.hasMatch()) << told.toStdString();
  const int students = count.captured(1).toInt();
  ASSERT_GT(students, 0);
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
  QStringList sets;
  for (const QString& file : filesNamed(d().home(), QStringLiteral("Ana_Alu.txt"), QDir::Hidden))
    if (!file.contains(QStringLiteral("/ESEMPIO/"))) sets << file;
  ASSERT_EQ(sets.size(), 1);
  EXPECT_TRUE(sets.first().endsWith(QStringLiteral("/EXPORT/ALUNNI/Ana_Alu.txt")))
      << sets.first().toStdString();

  startAgainOnASecondDemo();
  // What an import makes up when the file names what this database lacks, and the students.
  const QString made = QStringLiteral(
      "SELECT (SELECT COUNT(*) FROM tb_usr_comuni) || '|' || (SELECT COUNT(*) FROM tb_usr_fraz) || '|' || "
      "(SELECT "
      "COUNT(*) FROM tb_usr_scuole) || '|' || (SELECT COUNT(*) FROM tb_alu_cso) || '|' || (SELECT COUNT(*) "
      "FROM "
      "tb_alu_classi) || '|' || (SELECT COUNT(*) FROM tb_alu_alunni)");
  const QString before =
      waitForStored(QStringLiteral("the second demo's places and students"), made, {}).value(0).toString();
  openWindowAgain(QStringLiteral("IMPORT/EXPORT"), entry, win);
  choose(win, QStringLiteral("Importa su Voved"));
  theYear2024();
  EXPECT_TRUE(theSchool(d().tree()).startsWith(QStringLiteral("0005 - ")))
      << theSchool(d().tree()).toStdString();
  d().screenshot(QStringLiteral("student-exchange-second-demo"));
  d().click(win, kButton, QStringLiteral("OK"));
  answerMessage(QStringLiteral("Prosegui ?"));
  const QString overwrite = QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?");
  int asked = 0;
  EXPECT_EQ(answerTheJobUntil(QStringLiteral(" importati "), {overwrite}, &asked),
            QStringLiteral("Non Sono stati importati Studenti."));
  EXPECT_EQ(asked, students);
  // The desktop has no program for the log (the suite's environment): the suite names the log.
  const Tree after = d().waitUntil(QStringLiteral("the message of the log"),
                                   [&](const Tree& t) { return t.messageBox() >= 0; });
  const QString logTold = after.labels(after.messageBox());
  EXPECT_TRUE(logTold.startsWith(QStringLiteral("Impossibile aprire il file <")) &&
              logTold.contains(QStringLiteral("/EXPORT/ALUNNI/Segnalazioni.Log>: ")))
      << logTold.toStdString();
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the message closed"), [](const Tree& t) { return t.messageBox() < 0; });
  EXPECT_EQ(waitForStored(QStringLiteral("the second demo's places and students after"), made, {})
                .value(0)
                .toString(),
            before);
  const QStringList logs = runLogs();
  ASSERT_EQ(logs.size(), 1);
  const QByteArray log = contentsOf(logs.first());
  EXPECT_EQ(log.count("Vuoi Sovrascrivere la ANAGRAFICA ? Si\r\n"), students) << log.toStdString();
  // The run's heading, then each student asked for and the answer: nothing else.
  EXPECT_EQ(log.count("- Lo Studente <"), students) << log.toStdString();
  // (The question's line break, a line feed and a carriage return, is kept in the log.)
  for (const QByteArray& line : log.split('\n')) {
    const QByteArray text = line.trimmed();
    EXPECT_TRUE(text.isEmpty() || text.startsWith("\xEF\xBB\xBF* Da 0005 - ") ||
                (text.startsWith("- Lo Studente <") && text.endsWith("presente nella anagrafica.")) ||
                text == "Vuoi Sovrascrivere la ANAGRAFICA ? Si")
        << line.toStdString();
  }
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The scrutiny class exports of the program's demo taken back by a second installation of the demo:
// class 3A of the selected school and of the liceo (whose 3A is on two study plans, one file each)
// in the second term exported, each file filled as the offline scrutiny gives it back (starred votes,
// judgements, the conduct), the suite ended and started again in the same home on a fresh demo
// database, each filled file imported in mode "I" with its school. Only the confirmation and the
// count come, the log stays empty; every student of a file has his votes there, and those of the
// lower secondary school their conduct judgement and their done state.
TEST_P(SuiteOnScreen, TheScrutinyExportOfTheDemoGoesBackIntoASecondDemo) {
  startAndSetPassword();
  const QString win = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  const QString exportEntry = QStringLiteral("Export Alunni per Scrutini OffLine ");
  // The school taken from its opened list by its typed code, and left, so that its lists follow.
  const auto chooseTheSchool = [&](const QString& code) {
    d().click(win, listOnTheRowOf(QStringLiteral("Scuola:")), QStringLiteral("the list of the schools"));
    d().type(code);
    d().key(QStringLiteral("Return"));
    d().waitUntil(QStringLiteral("the school %1 chosen").arg(code), [&](const Tree& now) {
      for (const int box : now.all(now.window(win), QStringLiteral("combo box")))
        if (now.nodes()[std::size_t(box)].text.startsWith(code + QStringLiteral(" - "))) return true;
      return false;
    });
    d().key(QStringLiteral("Tab"));
  };
  openPrintWindow(QStringLiteral("IMPORT/EXPORT"), exportEntry, win);
  EXPECT_TRUE(exportTheClass3AOfTheSecondTerm(win).contains(QStringLiteral("Sono state Esportate")));
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
  d().chooseMenu(QStringLiteral("IMPORT/EXPORT"), exportEntry);
  d().waitForWindow(win);
  chooseTheSchool(QStringLiteral("0006"));
  EXPECT_TRUE(exportTheClass3AOfTheSecondTerm(win).contains(QStringLiteral("Su n. 2 file")));
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
  const QStringList files =
      filesNamed(d().home(), QStringLiteral("Scuola_*_Classe_3A_FT_Q2_*.scr"), QDir::Hidden);
  ASSERT_GE(files.size(), 3) << files.join(QLatin1Char(' ')).toStdString();
  struct Filled {
    QString name;
    QString school;
    QStringList students;
  };
  std::vector<Filled> filled;
  QString year;
  for (const QString& file : files) {
    const QString name = QStringLiteral("Reso_") + QFileInfo(file).fileName();
    QProcess fill;
    fill.start(QStringLiteral("python3"), {QStringLiteral(BRONDAL_TEST_DATA "/scr/riempi_scr.py"), file,
                                           QFileInfo(file).dir().filePath(name)});
    ASSERT_TRUE(fill.waitForFinished(60000));
    ASSERT_EQ(fill.exitCode(), 0) << fill.readAllStandardError().toStdString();
    Filled f{name, {}, {}};
    for (const QString& line : QString::fromLatin1(contentsOf(QFileInfo(file).dir().filePath(name)))
                                   .split(QStringLiteral("\r\n"))) {
      if (line.startsWith(QStringLiteral("Stu_")))
        f.students << line.mid(4, line.indexOf(QLatin1Char('=')) - 4);
      if (line.startsWith(QStringLiteral("Codice_Scuola="))) f.school = line.mid(14, 4);
      if (line.startsWith(QStringLiteral("Anno_Scolastico="))) year = line.mid(16, 4);
    }
    ASSERT_FALSE(f.students.isEmpty()) << name.toStdString();
    filled.push_back(f);
  }
  ASSERT_EQ(year.size(), 4);
  // The selected school's files first, as the window opens on it.
  std::stable_sort(filled.begin(), filled.end(), [](const Filled& a, const Filled& b) {
    return (a.school != QLatin1String("0005")) < (b.school != QLatin1String("0005"));
  });

  startAgainOnASecondDemo();
  openWindowAgain(QStringLiteral("IMPORT/EXPORT"), QStringLiteral("Import Votazioni da Scrutini OffLine"),
                  win);
  std::map<QString, QStringList> bySchool;
  QString school = QStringLiteral("0005");
  for (const Filled& f : filled) {
    SCOPED_TRACE(f.name.toStdString());
    if (f.school != school) chooseTheSchool(school = f.school);
    chooseWithTheSecondTermAndOk(win, QStringLiteral("File"), f.name,
                                 QStringLiteral("the filled file chosen"),
                                 [&](const QString& name) { return name == f.name; });
    answerMessage(QStringLiteral("presenti sul file <%1>").arg(f.name));
    EXPECT_EQ(answerTheJobUntil(QStringLiteral("Sono stati importati")),
              QStringLiteral("Sono stati importati i voti di n. %1 Studenti.")
                  .arg(QString::number(f.students.size()).rightJustified(2)));
    bySchool[f.school] << f.students;
  }
  ASSERT_EQ(bySchool.size(), 2u);
  for (const auto& [code, all] : bySchool) {
    SCOPED_TRACE(code.toStdString());
    const QString students = QLatin1Char(',') + all.join(QLatin1Char(',')) + QLatin1Char(',');
    const QVariantList stored = waitForStored(
        QStringLiteral("the students' votes, conduct and state"),
        QStringLiteral(
            "SELECT (SELECT COUNT(DISTINCT fs_vad_alu_id) FROM tb_sce_vad WHERE fs_vad_sc_id = ? AND "
            "fs_vad_as = ? AND fs_vad_ft_id = 'Q2' AND fs_vad_vt_1_id IS NOT NULL AND instr(?, ',' || "
            "fs_vad_alu_id || ',') > 0), (SELECT COUNT(*) FROM tb_alu_vad WHERE fs_vad_sc_id = ? AND "
            "fs_vad_as = ? AND fs_vad_ft_id = 'Q2' AND fs_vad_mat_id = 'COMP' AND fs_vad_testo = ? AND "
            "instr(?, ',' || fs_vad_alu_id || ',') > 0), (SELECT COUNT(*) FROM tb_alu_vam WHERE "
            "fs_vam_sc_id = ? AND fs_vam_as = ? AND fs_vam_ft_id = 'Q2' AND fs_vam_stato = 'C' AND "
            "instr(?, ',' || fs_vam_alu_id || ',') > 0)"),
        {code, year, students, code, year, QStringLiteral("CORRETTO E RISPETTOSO\r\nPARTECIPA CON INTERESSE"),
         students, code, year, students},
        [&](const QVariantList& r) { return r.value(0).toInt() == all.size(); });
    EXPECT_EQ(stored.value(0).toInt(), all.size());
    // The conduct subject and the students' state are the lower secondary school's; an upper
    // secondary school keeps no state row.
    if (code == QLatin1String("0005")) {
      EXPECT_EQ(stored.value(1).toInt(), all.size());
      EXPECT_EQ(stored.value(2).toInt(), all.size());
    }
  }
  const QStringList logs = runLogs();
  ASSERT_EQ(logs.size(), 1);
  EXPECT_EQ(contentsOf(logs.first()), QByteArray());
  d().click(win, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(win);
}

// The inventory export of the program's demo taken back by a second installation of the demo: the
// second school's inventory 02 exported to the file the window proposes, the suite ended and started
// again in the same home on a fresh demo database, the file imported into the empty inventory 02 of
// the third school from the same proposed file. Only the confirmation and the count come; every item
// of the file is there with its number.
TEST_P(SuiteOnScreen, TheInventoryExportOfTheDemoGoesBackIntoASecondDemo) {
  startAndSetPassword();
  const QString inventory = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  const QString entry = QStringLiteral("Stampe Parametriche da Inventario");
  openPrintWindow(QStringLiteral("MAGAZZINO"), entry, inventory);
  const QString proposed = QStringLiteral("C:\\VOVED\\Documenti\\Inv_02.TXT");
  // The job chosen, the proposed file taken, the job's question answered Yes.
  const auto run = [&](const QString& job, const QString& confirm) {
    choose(inventory, job);
    d().click(inventory, kText, QStringLiteral("Path File"));
    d().waitUntil(QStringLiteral("the proposed file"), [&](const Tree& now) {
      return textOf(now, inventory, kText, QStringLiteral("Path File")) == proposed;
    });
    d().click(inventory, kButton, QStringLiteral("OK"));
    d().waitUntil(QStringLiteral("the question \"%1\"").arg(confirm), [&](const Tree& now) {
      return now.messageBox() >= 0 && now.labels(now.messageBox()).contains(confirm);
    });
    d().click(
        inventory, [](const Tree& t, int) { return t.find(t.messageBox(), kButton, QStringLiteral("Sì")); },
        QStringLiteral("button \"Sì\" of the question"));
  };
  pickInventoryOrigin(inventory, 0, QStringLiteral("0002"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  run(QStringLiteral("Esporta"), QStringLiteral("Esporta un inventario su file ASCII."));
  const QString counted = answerMessage(QStringLiteral("Sono stati trattati n. "));
  // The demo's inventory has values wider than their fields, which the end of the export tells.
  answerMessage(QStringLiteral("beni alcuni valori sono stati troncati alla larghezza del tracciato"));
  d().waitForWindow(inventory);
  const QString file = demoFolder(QStringLiteral("VOVED/Documenti/Inv_02.TXT"));
  QStringList numbers;
  for (const QByteArray& line : contentsOf(file).split('\n'))
    if (!line.isEmpty()) numbers << QString::fromLatin1(line.split('|').first()).trimmed();
  ASSERT_FALSE(numbers.isEmpty());
  const QString items = QStringLiteral("Sono stati trattati n. %1 Numeri di inventario").arg(numbers.size());
  EXPECT_TRUE(counted.contains(items)) << counted.toStdString();
  d().click(inventory, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(inventory);

  startAgainOnASecondDemo();
  const QString rows = QStringLiteral(
      "SELECT COUNT(*), COUNT(DISTINCT fn_inv_num), GROUP_CONCAT(fn_inv_num, '|') FROM (SELECT fn_inv_num "
      "FROM "
      "tb_mag_inv WHERE fs_inv_sc = '0003' AND fs_inv_quale = '02' AND fs_inv_carscar = 'E' ORDER BY "
      "fn_inv_num)");
  ASSERT_EQ(waitForStored(QStringLiteral("the empty inventory"), rows, {}).value(0).toInt(), 0);
  openWindowAgain(QStringLiteral("MAGAZZINO"), entry, inventory);
  pickInventoryOrigin(inventory, 0, QStringLiteral("0003"));
  pickInventoryOrigin(inventory, 1, QStringLiteral("02"));
  run(QStringLiteral("Importa"), QStringLiteral("Importa un inventario esterno da file ASCII."));
  const QString loaded = answerTheJobUntil(QStringLiteral("Sono stati trattati n. "));
  EXPECT_TRUE(loaded.contains(items)) << loaded.toStdString();
  const QVariantList imported = waitForStored(QStringLiteral("the items imported"), rows, {},
                                              [&](const QVariantList& r) { return r.value(0).toInt() > 0; });
  EXPECT_EQ(imported.value(0).toInt(), numbers.size());
  EXPECT_EQ(imported.value(1).toInt(), numbers.size());
  QStringList stored = imported.value(2).toString().split(QLatin1Char('|'));
  const auto byNumber = [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); };
  std::sort(stored.begin(), stored.end(), byNumber);
  std::sort(numbers.begin(), numbers.end(), byNumber);
  EXPECT_EQ(stored, numbers);
  // Nothing more is told after the count.
  QElapsedTimer since;
  since.start();
  const Tree after = d().waitUntil(QStringLiteral("the window ready again"), [&](const Tree& t) {
    return t.messageBox() >= 0 || since.elapsed() > 1500;
  });
  EXPECT_LT(after.messageBox(), 0) << after.labels(after.messageBox()).toStdString();
  d().click(inventory, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(inventory);
}

INSTANTIATE_TEST_SUITE_P(Screens, SuiteOnScreen, ::testing::ValuesIn(kScreens), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, LoginOnScreen,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(Cancel::AnnullaButton, Cancel::EscKey)),
                         loginName);

}  // namespace
}  // namespace e2e
