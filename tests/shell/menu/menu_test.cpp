/*
 * Tests the main menu: first the fixed table of its entries, then what happens when an entry is
 * run. The expected table is written out in full, so a change of caption, right, mode or form must
 * be made here too. The other tests register small forms under real form codes, set the login
 * state directly and run entries through the menu, then look at the open forms, the messages and
 * the shared values. A form factory is called only after the checks on mode, login and rights have
 * passed, and the tests count its calls to prove it.
 */
#include "shell/menu.h"
#include "platform/errors/errore.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/password.h"
#include "shell/utenti.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <tuple>

namespace {

using shell::Azione_Voce;
using shell::Voce_Menu;

// The "&" marks the letter used with Alt. It is not always the first one: "PR&ESENZE" takes E
// because P belongs to "&PERSONALE", and "U&SCITA" takes S because U belongs to "&UTILITA'".
TEST(TabellaMenu, IMenuDellaBarraNelLoroOrdine) {
  EXPECT_EQ(shell::Menu_Barra(),
            (QStringList{"&ALUNNI", "&PERSONALE", "&RETRIBUZIONI", "&BILANCIO", "&MAGAZZINO", "PR&ESENZE",
                         "&IMPORT/EXPORT", "&UTILITA'", "U&SCITA"}));
}

// One expected entry. The texts are UTF-8 literals, turned into QString with fromUtf8 when
// compared, since captions such as "Attività" are not plain ASCII. Two entries may share a right
// (gruppo, voce) or a form: the mode then tells the form which one was chosen.
struct VoceAttesa {
  const char* menu;
  const char* caption;
  int gruppo;
  int voce;
  const char* modo;
  const char* form;
};

// Every entry, menu by menu, in the order the menus show them.
const VoceAttesa kVociAttese[] = {
    {"&ALUNNI", "&Stampe Parametriche Area Alunni", 1, 1, "E", "QVALSTAL"},
    {"&ALUNNI", "Stampa &Documenti Scolastici", 1, 1, "D", "QVALSTAL"},
    {"&ALUNNI", "Import Libri da AIE e Stampa &Cedole Librarie ", 1, 3, "", "QVLISTLI"},
    {"&PERSONALE", "&Stampe Parametriche da Personale", 2, 1, "", "QVDISTDI"},
    {"&PERSONALE", "Stampa &Documenti da Personale", 2, 2, "", "QVDISTDO"},
    {"&RETRIBUZIONI", "&Stampe Parametriche Area Retribuzioni", 4, 1, "", "QVSTSTST"},
    {"&RETRIBUZIONI", "Gestione &Liquidazioni Compensi Accessori su Cedolino Unico", 4, 1, "A", "QVSTGECU"},
    {"&RETRIBUZIONI", "Gestione Liquidazione Stipendi Suppl.&Temp. su Cedolino Unico", 4, 1, "S", "QVSTGECU"},
    {"&RETRIBUZIONI", "Gestione &Finanziamenti dei Compensi Accessori su Cedolino Unico", 4, 1, "A",
     "QVSTFICU"},
    {"&RETRIBUZIONI", "Gestione Finanziamenti degli Sti&pendi su Cedolino Unico", 4, 1, "S", "QVSTFICU"},
    {"&RETRIBUZIONI", "Stampa &Modelli Disoccupazione", 4, 2, "", "QVSTSTDS"},
    {"&RETRIBUZIONI", "&Generazione Denunce Mensili UniEmens INPS e DMA INPDAP", 4, 3, "", "QVSTDM10"},
    {"&RETRIBUZIONI", "Generazione DMA &Compensi Accessori", 4, 3, "", "QVST_DMA"},
    {"&RETRIBUZIONI", "Gestione Modello &770 Semplificato", 4, 4, "", "QVSTM770"},
    {"&RETRIBUZIONI", "Generazione &Dettagli TFR", 4, 5, "", "SCSTGTFR"},
    {"&RETRIBUZIONI", "Stampa Prospetto Liquidazioni e &Ritenute (ex Espor Liquidazioni Sidi bilancio)", 4, 5,
     "X", "QVSTEXLI"},
    {"&RETRIBUZIONI", "&Esportazione Competenze Accessorie verso SPT (ex PRE1996)", 4, 5, "P", "QVSTEXLI"},
    {"&RETRIBUZIONI", "Stampa Modello M per C&onsuntivo", 4, 5, "M", "QVSTEXLI"},
    {"&BILANCIO", "Stampe Parametriche da &Entrate di Bilancio", 3, 1, "E", "QVBISTMA"},
    {"&BILANCIO", "Stampe Parametriche da &Uscite di Bilancio", 3, 2, "U", "QVBISTMA"},
    {"&BILANCIO", "Stampa &Documenti da Bilancio", 3, 3, "D", "QVBISTMA"},
    {"&BILANCIO", "Stampa Distinte di &versamento e altri Documenti", 3, 4, "M", "QVBISTMA"},
    {"&BILANCIO", "&Generazione Collegamenti Ritenute/Conti", 3, 5, "", "QVBISTBI"},
    {"&BILANCIO", "Sostituzione Caratteri su File &XML", 6, 4, "1", "Ctrl_Xml"},
    {"&MAGAZZINO", "&Stampe Parametriche da Magazzino", 5, 1, "", "QVMASTMA"},
    {"&MAGAZZINO", "Stampe Parametriche da &Inventario", 5, 2, "", "QVMASTIN"},
    {"&MAGAZZINO", "&Rivalutazione dei Beni", 5, 3, "", "QVMARIIN"},
    {"PR&ESENZE", "Stampa &Fogli di Presenza del Personale", 7, 1, "", "QVORSTFP"},
    {"PR&ESENZE", "Gestione &Permessi e Lavoro Straordinario", 7, 2, "", "QVORGECD"},
    {"PR&ESENZE", "&Associazione Moduli Orari e N.ro Badge a Dipendenti", 7, 3, "0", "QVORGEOR"},
    {"PR&ESENZE", "&Creazione Flusso Dati Verso i Terminali", 7, 3, "1", "QVORGEOR"},
    {"PR&ESENZE", "Gestione Tabella &Moduli Orari", 7, 4, "", "QVOrTpOr"},
    {"PR&ESENZE", "Gestione Tabella &Giustificativi", 7, 5, "", "QVORTPRE"},
    {"PR&ESENZE", "Gestione Tabella &Sedi dei Terminali", 7, 5, "", "QVORSEDI"},
    {"PR&ESENZE", "Pa&rametri Gestione Presenze", 7, 5, "", "ParStFp"},
    {"PR&ESENZE", "Gestione &Timbrature", 7, 6, "", "QVORGELB"},
    {"&IMPORT/EXPORT", "Import &Studenti da SIDI Alunni", 1, 2, "D", "QVALIMPO"},
    {"&IMPORT/EXPORT", "Import Export Studenti &Tutori e Curricolo", 1, 2, "", "QVALIMEX"},
    {"&IMPORT/EXPORT", "Export &Valutazioni Finali Studenti", 1, 2, "D", "QVALEXVA"},
    {"&IMPORT/EXPORT", "Export &Alunni per Scrutini OffLine ", 1, 2, "E", "QVALIEVO"},
    {"&IMPORT/EXPORT", "Import Votazioni da Scrutini &OffLine", 1, 2, "I", "QVALIEVO"},
    {"&IMPORT/EXPORT", "Import Votazioni da Reg.&Elettronico", 1, 2, "S", "QVALIEVO"},
    {"&IMPORT/EXPORT", "Import Export &Personale Assenze e Servizi", 2, 3, "", "QVDIIMPO"},
    {"&IMPORT/EXPORT", "Export &Inventario verso Sidi", 5, 4, "", "QVMAEXIN"},
    {"&UTILITA'", "&Esecuzione comandi SQL", 6, 4, "0", "QVCMDSQL"},
    {"&UTILITA'", "&Associazione Progetti/Attività a Reversali", 6, 4, "1", "QVCMDSQL"},
    {"&UTILITA'", "Calcolo Codici &IBAN BBAN", 6, 5, "", "QVIBIBAN"},
    {"&UTILITA'", "&Cambia Utente", 0, 0, "", ""},
    {"&UTILITA'", "Gestione Utenti e &Diritti", 0, 0, "", ""},
    {"U&SCITA", "U&SCITA", 0, 0, "", ""},
};

TEST(TabellaMenu, OgniVoceColSuoMenuDirittoEModo) {
  const auto& tabella = shell::Tabella_Menu();
  // An ASSERT, because the loop uses one index for both tables and would run past the end of the
  // shorter one.
  ASSERT_EQ(tabella.size(), std::size(kVociAttese));
  for (std::size_t i = 0; i < tabella.size(); ++i) {
    const Voce_Menu& v = tabella[i];
    const VoceAttesa& a = kVociAttese[i];
    // Six fields are compared in one go, so a failure prints both tuples whole, with the position
    // and caption of the entry.
    EXPECT_EQ(std::tie(v.menu, v.caption, v.gruppo, v.voce, v.modo, v.form),
              std::make_tuple(QString::fromUtf8(a.menu), QString::fromUtf8(a.caption), a.gruppo, a.voce,
                              QString::fromUtf8(a.modo), QString::fromUtf8(a.form)))
        << "voce " << i << ": " << v.caption.toStdString();
  }
}

TEST(TabellaMenu, OgniVoceDiUnFormHaIlSuoManuale) {
  for (const Voce_Menu& v : shell::Tabella_Menu()) {
    // Commands such as "&Cambia Utente" open no registered form and are left out of this check.
    if (v.azione != Azione_Voce::Form) continue;
    EXPECT_TRUE(v.titoloManuale.startsWith(QLatin1Char('[')) && v.titoloManuale.endsWith(QLatin1Char(']')))
        << v.caption.toStdString();
    EXPECT_TRUE(v.fileManuale.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        << v.caption.toStdString();
  }
  // Both entries open QVBISTMA, with modes "D" and "M", yet have different manuals: the manual
  // belongs to the entry, not to the form. The indexes count from zero within the menu, so adding
  // an entry before these two shifts them.
  const auto documenti = shell::Voci_Del_Menu(QStringLiteral("&BILANCIO"));
  EXPECT_EQ(documenti[2]->fileManuale, QStringLiteral("QVBISTDO.PDF"));
  EXPECT_EQ(documenti[3]->fileManuale, QStringLiteral("QVBISTCC.PDF"));
}

// The letter after the "&" of a caption, upper case; null without one ("&&" is a plain "&").
QChar letteraDi(const QString& caption) {
  // Stops one short of the end, so caption[i + 1] is always valid; an "&" in last place marks no
  // letter.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
    // Jumps over the second "&" of a pair, which would otherwise be taken for a marker. In
    // "A&&B&C" the pair at 1 and 2 is passed over and the "&" at 4 gives "C".
    ++i;
  }
  return {};
}

// Equal letters alternate: a second Alt+U would open the exit's question instead of the tools.
TEST(TabellaMenu, OgniMenuEOgniVoceHannoUnaLetteraTuttaLoro) {
  // Checks one group of captions that are on show together; the letters seen so far are collected
  // in a string. The bar and each menu are separate groups, so a letter may return in another
  // menu.
  const auto unica = [](const QStringList& captions, const QString& dove) {
    QString viste;
    for (const QString& caption : captions) {
      const QChar lettera = letteraDi(caption);
      EXPECT_FALSE(lettera.isNull()) << dove.toStdString() << ": " << caption.toStdString()
                                     << " senza lettera";
      // EXPECT does not stop the test. Without this line two captions lacking a letter would also
      // be reported as repeating each other.
      if (lettera.isNull()) continue;
      EXPECT_FALSE(viste.contains(lettera)) << dove.toStdString() << ": " << caption.toStdString()
                                            << " ripete " << QString(lettera).toStdString();
      viste += lettera;
    }
  };
  unica(shell::Menu_Barra(), QStringLiteral("barra"));
  for (const QString& menu : shell::Menu_Barra()) {
    QStringList captions;
    for (const Voce_Menu* v : shell::Voci_Del_Menu(menu)) captions << v->caption;
    // The exit is a command of the bar, not a menu.
    if (captions == QStringList{menu}) continue;
    unica(captions, menu);
  }
}

// A form of the tests: it keeps the run mode it was made with and counts its activations.
class Form_Prova : public platform::Form {
 public:
  // In the initializer the inner "modo" is the parameter, which is moved into the member of the
  // same name.
  Form_Prova(platform::Host& host, const QString& nome, QString modo)
      : Form(host, nome, QStringLiteral("PROVA")), modo(std::move(modo)) {}
  QString modo;
  int attivazioni = 0;

 protected:
  void onActivate() override { ++attivazioni; }
};

// Fixture with a menu on the test environment and no form registered. The menu can be built from
// ambiente() in the initializer list because the base class is constructed first.
class MenuTest : public support::TestConAmbiente {
 protected:
  MenuTest() : menu(ambiente()) {}

  // Puts a user in place without the login form. The tests below show the values of Stato_Login: 1
  // with a user logged in, 2 after a right was refused, 0 after leaving.
  void accedi(const QString& utente, const QString& diritti) {
    shell::Globali& g = shell::globali(ambiente());
    g.Stato_Login = 1;
    g.Utente = utente;
    g.Diritti_Utente = diritti;
  }

  // Registers the test form under `codice` for `modi`, counting the forms made.
  void registra(const QString& codice, const QStringList& modi = {QString()}) {
    // The default for the modes is a list with one empty string, not an empty list: it serves the
    // entries whose mode is "". The factory captures the fixture to count in "creati", so a form
    // that is made counts even if it never opens.
    menu.Registra_Form(codice, modi, [this, codice](platform::Ambiente& a, const QString& modo) {
      ++creati;
      return std::make_unique<Form_Prova>(a.host(), codice, modo);
    });
  }

  // Finds an entry by its exact caption, "&" and trailing blanks included. A caption that is not
  // in the table throws, which gtest reports as a failure of the test that asked for it.
  const Voce_Menu& voce(const QString& caption) {
    for (const Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce assente: " + caption.toStdString());
  }

  std::vector<Form_Prova*> aperti(const QString& nome) {
    std::vector<Form_Prova*> forms;
    for (platform::Form* f : host().openForms())
      if (f->name() == nome) forms.push_back(dynamic_cast<Form_Prova*>(f));
    return forms;
  }

  shell::Menu_Principale menu;
  int creati = 0;
};

TEST_F(MenuTest, UnaVoceSenzaFormRegistratoEDisabilitataENonFaNulla) {
  for (const Voce_Menu& v : shell::Tabella_Menu())
    EXPECT_EQ(menu.Abilitata(v), v.azione != Azione_Voce::Form) << v.caption.toStdString();

  // The administrator with full rights, so that a missing right cannot be the reason why nothing
  // opens.
  accedi(shell::Utente_Amministratore, shell::Diritti_Completi());
  menu.Esegui(voce(QStringLiteral("Gestione &Timbrature")));
  EXPECT_TRUE(host().openForms().empty());

  // Registered in lower case while the table has "QVORGELB": the code of a form is matched without
  // regard to case.
  registra(QStringLiteral("qvorgelb"));
  EXPECT_TRUE(menu.Abilitata(voce(QStringLiteral("Gestione &Timbrature"))));
  EXPECT_FALSE(menu.Abilitata(voce(QStringLiteral("Gestione Tabella &Moduli Orari"))));
}

TEST_F(MenuTest, UnaVoceApreIlSuoFormColModoEloRiportaDavantiNelloStessoModo) {
  registra(QStringLiteral("QVBISTMA"), {QStringLiteral("E"), QStringLiteral("U")});
  // Starts from no rights and adds 3,1 and then 3,2, the rights of the two entries used here.
  accedi(QStringLiteral("SEGRETERIA"), shell::Con_Diritto(shell::Con_Diritto({}, 3, 1, true), 3, 2, true));
  const Voce_Menu& entrate = voce(QStringLiteral("Stampe Parametriche da &Entrate di Bilancio"));
  const Voce_Menu& uscite = voce(QStringLiteral("Stampe Parametriche da &Uscite di Bilancio"));

  menu.Esegui(entrate);
  // Must be an ASSERT: front() on an empty vector is undefined behaviour.
  ASSERT_EQ(aperti(QStringLiteral("QVBISTMA")).size(), 1u);
  Form_Prova* primo = aperti(QStringLiteral("QVBISTMA")).front();
  EXPECT_EQ(primo->modo, QStringLiteral("E"));
  EXPECT_FALSE(primo->isShownModal());
  EXPECT_EQ(primo->attivazioni, 1);

  // The same mode: the open form comes to the front.
  menu.Esegui(entrate);
  // The count stays at 1, so the factory was not called again; only the activations go up.
  EXPECT_EQ(creati, 1);
  EXPECT_EQ(aperti(QStringLiteral("QVBISTMA")).size(), 1u);
  EXPECT_EQ(primo->attivazioni, 2);

  // Another mode: a second window, the first keeps its own.
  menu.Esegui(uscite);
  const auto due = aperti(QStringLiteral("QVBISTMA"));
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0]->modo, QStringLiteral("E"));
  EXPECT_EQ(due[1]->modo, QStringLiteral("U"));
  EXPECT_TRUE(host().messages().empty());

  // Once closed, the entry opens a new one.
  primo->unload();
  menu.Esegui(entrate);
  // Three forms were made in all: the first "E", the "U" and the new "E".
  EXPECT_EQ(creati, 3);
  ASSERT_EQ(aperti(QStringLiteral("QVBISTMA")).size(), 2u);
  // The closed window has left the list, so "U" is now at 0 and the new "E" at 1.
  EXPECT_EQ(aperti(QStringLiteral("QVBISTMA"))[1]->modo, QStringLiteral("E"));
}

// One set of registered modes and the entries it should enable. The flags follow the order of the
// array "voci" in the test, so the two must change together.
struct CasoModi {
  QStringList registrati;
  // Entrate ("E"), Uscite ("U"), Documenti ("D"), Distinte ("M"): the four entries of one form.
  std::array<bool, 4> attive;
};

class ModiDelForm : public MenuTest, public ::testing::WithParamInterface<CasoModi> {};

TEST_P(ModiDelForm, SoloLeVociDeiModiServitiSonoAttive) {
  const CasoModi& caso = GetParam();
  registra(QStringLiteral("QVBISTMA"), caso.registrati);
  const std::array<const Voce_Menu*, 4> voci{
      &voce(QStringLiteral("Stampe Parametriche da &Entrate di Bilancio")),
      &voce(QStringLiteral("Stampe Parametriche da &Uscite di Bilancio")),
      &voce(QStringLiteral("Stampa &Documenti da Bilancio")),
      &voce(QStringLiteral("Stampa Distinte di &versamento e altri Documenti"))};
  for (std::size_t i = 0; i < voci.size(); ++i)
    EXPECT_EQ(menu.Abilitata(*voci[i]), caso.attive[i]) << voci[i]->caption.toStdString();
  // Another form of the same menu is not touched.
  EXPECT_FALSE(menu.Abilitata(voce(QStringLiteral("&Generazione Collegamenti Ritenute/Conti"))));

  // An entry whose mode is not served asks for nothing and opens nothing, not even the login.
  for (std::size_t i = 0; i < voci.size(); ++i)
    if (!caso.attive[i]) menu.Esegui(*voci[i]);
  // Nobody is logged in here, so a login form would show up as a modal. Its absence proves that
  // the mode is checked before the login.
  EXPECT_TRUE(host().modalsShown().isEmpty());
  EXPECT_EQ(creati, 0);
}

// The third case registers the modes in the reverse order of the entries: only their presence
// counts, not their order.
INSTANTIATE_TEST_SUITE_P(Casi, ModiDelForm,
                         ::testing::Values(CasoModi{{QStringLiteral("E")}, {true, false, false, false}},
                                           CasoModi{{QStringLiteral("E"), QStringLiteral("U")},
                                                    {true, true, false, false}},
                                           CasoModi{{QStringLiteral("M"), QStringLiteral("D"),
                                                     QStringLiteral("U"), QStringLiteral("E")},
                                                    {true, true, true, true}},
                                           // Served only without a mode, or in none: no entry of a mode.
                                           CasoModi{{QString()}, {false, false, false, false}},
                                           CasoModi{{}, {false, false, false, false}},
                                           // A mode letter is not a letter case away from another.
                                           CasoModi{{QStringLiteral("e")}, {false, false, false, false}}));

// The second registration replaces the first as a whole; the modes are not added up. The two
// spellings of the code count as one form, which is listed once and in upper case.
TEST_F(MenuTest, UnaNuovaRegistrazioneSostituisceIModi) {
  registra(QStringLiteral("QVBISTMA"), {QStringLiteral("E")});
  registra(QStringLiteral("qvbistma"), {QStringLiteral("U")});
  EXPECT_FALSE(menu.Abilitata(voce(QStringLiteral("Stampe Parametriche da &Entrate di Bilancio"))));
  EXPECT_TRUE(menu.Abilitata(voce(QStringLiteral("Stampe Parametriche da &Uscite di Bilancio"))));
  EXPECT_EQ(menu.Form_Registrati(), QStringList{QStringLiteral("QVBISTMA")});
}

// How the second window fails to load.
enum class Guasto {
  ErroreDelCaricamento,  // its load throws an error of the suite
  FineDichiarata,        // its load tells the person and says the program must end
  ErroreEstraneo,        // making it throws something that is not the suite's own
  ChiusoNelCaricamento,  // its load closes it
};

// One way of failing with what the person should see. A null "messaggio" means that no message may
// appear. The name becomes part of the gtest name, so it has to be unique and made of letters,
// digits or underscores.
struct CasoGuasto {
  const char* nome;
  Guasto guasto;
  const char* messaggio;  // the one message the person reads
  int stile;
};

// A form that changes the shared values while it loads, then fails as its case says.
class Form_Guasto : public platform::Form {
 public:
  Form_Guasto(platform::Ambiente& ambiente, Guasto guasto)
      : Form(ambiente.host(), QStringLiteral("QVBISTMA"), QStringLiteral("GUASTO")),
        ambiente_(ambiente),
        guasto_(guasto) {}

 protected:
  // The shared values are changed before the failure, since a throw leaves the method at once.
  // That gives the menu something to restore, and the test can tell whether it did.
  void onLoad() override {
    shell::Globali& g = shell::globali(ambiente_);
    g.Cod_Area = QStringLiteral("BIL");
    g.Cod_Programma = QStringLiteral("301");
    g.Scuola_Selezionata = QStringLiteral("9999");
    switch (guasto_) {
      case Guasto::ErroreDelCaricamento:
        throw platform::Errore(platform::codici::FileNonTrovato, QStringLiteral("File non trovato"));
      case Guasto::FineDichiarata:
        host().messageBox(QStringLiteral("Impossibile Proseguire"));
        throw shell::Fine_Programma();
      case Guasto::ChiusoNelCaricamento: unload(); return;
      // Not reached in these tests, as the factory throws for this case before a form exists; it
      // keeps the switch complete.
      case Guasto::ErroreEstraneo: return;
    }
  }

 private:
  platform::Ambiente& ambiente_;
  Guasto guasto_;
};

class FormCheNonSiCarica : public MenuTest, public ::testing::WithParamInterface<CasoGuasto> {};

// Opens a good window in mode "E", then a failing one in mode "U" of the same form. The failure
// must stay within the second opening: no exception gets out, the first window stays and the
// shared values return to what they were.
TEST_P(FormCheNonSiCarica, NonSiApreEIlProgrammaELeAltreFinestreVannoAvanti) {
  const CasoGuasto& caso = GetParam();
  menu.Registra_Form(QStringLiteral("QVBISTMA"), {QStringLiteral("E"), QStringLiteral("U")},
                     [&caso](platform::Ambiente& a, const QString& modo) -> std::unique_ptr<platform::Form> {
                       if (modo == QLatin1String("E"))
                         return std::make_unique<Form_Prova>(a.host(), QStringLiteral("QVBISTMA"), modo);
                       // Thrown by the factory itself, so here the menu has no form to unload.
                       if (caso.guasto == Guasto::ErroreEstraneo)
                         throw std::runtime_error("memoria esaurita");
                       return std::make_unique<Form_Guasto>(a, caso.guasto);
                     });
  accedi(shell::Utente_Amministratore, shell::Diritti_Completi());
  const Voce_Menu& entrate = voce(QStringLiteral("Stampe Parametriche da &Entrate di Bilancio"));
  menu.Esegui(entrate);
  ASSERT_EQ(aperti(QStringLiteral("QVBISTMA")).size(), 1u);
  Form_Prova* primo = aperti(QStringLiteral("QVBISTMA")).front();
  shell::Globali& g = shell::globali(ambiente());
  // Set after the first window has opened and different from what Form_Guasto writes: "ALU", "101"
  // and "0001" against "BIL", "301" and "9999". With equal values a missing restore would go
  // unseen.
  g.Cod_Area = QStringLiteral("ALU");
  g.Cod_Programma = QStringLiteral("101");
  g.Scuola_Selezionata = QStringLiteral("0001");
  if (caso.messaggio != nullptr) host().answerMessage(platform::mb::Ok);

  EXPECT_NO_THROW(menu.Esegui(voce(QStringLiteral("Stampe Parametriche da &Uscite di Bilancio"))));

  if (caso.messaggio != nullptr) {
    ASSERT_EQ(host().messages().size(), 1u);
    EXPECT_EQ(host().messages().front().text, QString::fromUtf8(caso.messaggio));
    EXPECT_EQ(host().messages().front().style, caso.stile);
  } else {
    EXPECT_TRUE(host().messages().empty());
  }
  // Only the first window is open, still loaded, and the shared values are those it relies on.
  EXPECT_EQ(host().openForms(), std::vector<platform::Form*>{primo});
  EXPECT_TRUE(primo->isLoaded());
  EXPECT_EQ(g.Cod_Area, QStringLiteral("ALU"));
  EXPECT_EQ(g.Cod_Programma, QStringLiteral("101"));
  EXPECT_EQ(g.Scuola_Selezionata, QStringLiteral("0001"));
  EXPECT_EQ(g.Utente, shell::Utente_Amministratore);
  EXPECT_EQ(g.Stato_Login, 1);

  // The menu goes on: the first window's entry brings it to the front.
  menu.Esegui(entrate);
  // One activation from the opening and one from this call; the failed opening in between added
  // none.
  EXPECT_EQ(primo->attivazioni, 2);
}

// An error of the suite is shown with its own number, 53 for FileNonTrovato; a foreign exception
// is shown with 51 and its what() text. The texts are compared whole, so the "\n\r" order matters
// too.
INSTANTIATE_TEST_SUITE_P(
    Casi, FormCheNonSiCarica,
    ::testing::Values(
        CasoGuasto{"ErroreDelCaricamento", Guasto::ErroreDelCaricamento,
                   "Si è verificato il seguente errore nella lettura del form:\n\r 53-File non trovato",
                   platform::mb::Critical},
        CasoGuasto{"FineDichiarata", Guasto::FineDichiarata, "Impossibile Proseguire", platform::mb::OkOnly},
        CasoGuasto{"ErroreEstraneo", Guasto::ErroreEstraneo,
                   "Si è verificato il seguente errore nella lettura del form:\n\r 51-memoria esaurita",
                   platform::mb::Critical},
        CasoGuasto{"ChiusoNelCaricamento", Guasto::ChiusoNelCaricamento, nullptr, 0}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(MenuTest, UnDirittoNegatoNonApreNulla) {
  registra(QStringLiteral("QVBISTMA"), {QStringLiteral("E"), QStringLiteral("U")});
  // Right 3,1 belongs to the "E" entry. The "U" entry needs 3,2, so it is refused although its
  // form is registered in that mode.
  accedi(QStringLiteral("SEGRETERIA"), shell::Con_Diritto({}, 3, 1, true));
  host().answerMessage(platform::mb::Ok, shell::Messaggio_Diritti_Negati);

  menu.Esegui(voce(QStringLiteral("Stampe Parametriche da &Uscite di Bilancio")));

  EXPECT_EQ(creati, 0);
  EXPECT_TRUE(host().openForms().empty());
  EXPECT_EQ(shell::globali(ambiente()).Stato_Login, 2);
}

TEST_F(MenuTest, UnAccessoNonCompletatoNonApreNulla) {
  registra(QStringLiteral("QVDISTDI"));
  // Escape leaves the login without a user. The entry must stop there, before the factory is
  // called.
  host().onModal(QStringLiteral("Input_Pw"), [](platform::Form& login) { login.pressEscape(); });

  menu.Esegui(voce(QStringLiteral("&Stampe Parametriche da Personale")));

  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Input_Pw")});
  EXPECT_EQ(creati, 0);
  EXPECT_TRUE(host().openForms().empty());
}

TEST_F(MenuTest, UscitaChiedeConfermaSoloSiChiude) {
  int chiusure = 0;
  // The closing is a callback, so the test can count it instead of ending the program. It stays at
  // 0 after the answer No and goes to 1 after Yes.
  menu.Imposta_Chiusura([&chiusure] { ++chiusure; });
  const Voce_Menu& uscita = voce(QStringLiteral("U&SCITA"));
  host().answerMessage(platform::mb::No, QStringLiteral("Confermi l'Uscita dal programma?"));
  menu.Esegui(uscita);
  EXPECT_EQ(chiusure, 0);
  host().answerMessage(platform::mb::Yes, QStringLiteral("Confermi l'Uscita dal programma?"));
  menu.Esegui(uscita);
  EXPECT_EQ(chiusure, 1);
  // No rights gate: nobody had to log in.
  EXPECT_TRUE(host().modalsShown().isEmpty());
}

TEST_F(MenuTest, CambiaUtenteEsceEMostraLAccessoSenzaPassareDalControlloDeiDiritti) {
  // The user has no rights at all, so a check of rights on this entry would refuse it. The old
  // user is gone even though the new login is cancelled with Escape.
  accedi(QStringLiteral("SEGRETERIA"), QString());
  host().onModal(QStringLiteral("Input_Pw"), [](platform::Form& login) { login.pressEscape(); });
  menu.Esegui(voce(QStringLiteral("&Cambia Utente")));
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Input_Pw")});
  EXPECT_EQ(shell::globali(ambiente()).Stato_Login, 0);
  EXPECT_TRUE(shell::globali(ambiente()).Utente.isEmpty());
}

TEST_F(MenuTest, LaGestioneUtentiSoloPerLAmministratore) {
  const Voce_Menu& gestione = voce(QStringLiteral("Gestione Utenti e &Diritti"));
  EXPECT_FALSE(menu.Visibile(gestione));
  // Full rights are not enough: the entry depends on who the user is. Running it while hidden must
  // do nothing either, so visibility is not the only barrier.
  accedi(QStringLiteral("SEGRETERIA"), shell::Diritti_Completi());
  EXPECT_FALSE(menu.Visibile(gestione));
  menu.Esegui(gestione);
  EXPECT_TRUE(host().modalsShown().isEmpty());

  accedi(shell::Utente_Amministratore, shell::Diritti_Completi());
  EXPECT_TRUE(menu.Visibile(gestione));
  shell::Crea_Tabella_Password(ambiente());
  QString riga;
  host().onModal<shell::Utenti>(QStringLiteral("Utenti"), [&riga](shell::Utenti& dialogo) {
    // Each right shows the entries that share it.
    riga = dialogo.Lista_Diritti.list(dialogo.rigaDiritto(7, 5));
    dialogo.unload();
  });
  menu.Esegui(gestione);
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Utenti")});
  // Three entries share right 7,5. Their captions are joined in table order, without the "&"
  // marks: "Pa&rametri" becomes "Parametri".
  EXPECT_EQ(riga,
            QStringLiteral("7,5 - Gestione Tabella Giustificativi; Gestione Tabella Sedi dei Terminali; "
                           "Parametri Gestione Presenze"));
}

}  // namespace
