// A new user's first tour of the demo: on a demo made as the program makes it, each window's main
// job run from its menu entry with the choices the window proposes and the answers a person gives.
// No job meets a runtime-error box, a "cannot go on" or a "does not exist" warning, each makes its
// file, and what the exchanges export comes back the same after its import onto the same demo.

#include "app/feature_forms.h"
#include "attendance/prints/qvorstfp.h"
#include "exchange/scrutiny/form/qvalievo.h"
#include "exchange/staff/form/qvdiimpo.h"
#include "exchange/staff/tracciati.h"
#include "exchange/students/form/qvalimex.h"
#include "exchange/students/tracciati.h"
#include "output/input_va.h"
#include "output/par_st_doc.h"
#include "output/stampante.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "prints/budget/qvbistma.h"
#include "prints/inventory/qvmastin.h"
#include "prints/payroll/qvststst.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff_documents/qvdistdo.h"
#include "prints/students/qvalstal.h"
#include "prints/warehouse/qvmastma.h"
#include "returns/m770/qvstm770.h"
#include "returns/monthly/cococo.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/par_dm10.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "support/ambiente_prova.h"
#include "textbooks/qvlistli.h"
#include "voved/demo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
namespace giro_test {

namespace mb = platform::mb;

// The answer a person gives to a box whose text holds `testo`.
struct Risposta {
  const char* testo;
  int risposta;
};

class Giro;

// One window's main job: the menu entry, what the person does in the window, the answers to its
// boxes beyond the proposed ones (Yes to a question, Ok to a notice); the files the job makes.
struct Caso {
  const char* finestra;
  const char* lavoro;
  std::vector<Risposta> risposte;
  std::function<QStringList(Giro&, platform::Form&)> esegui;
};

class Giro : public ::testing::Test {
 protected:
  Giro() : prova(voved::opzioniDemoProgramma(support::AmbienteProva::adessoFisso().date())) {}

  void SetUp() override {
    app::registerFeatureForms(menu);
    // The printer and the preview folder in the settings, as a workstation set up keeps them.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
    // The installation's files (the UniEmens items, the document models), as the setup puts them.
    const QString dati = QStringLiteral(BRONDAL_TEST_DATA "/../../data");
    const QDir installazione(prova.cartella() + QStringLiteral("/installazione"));
    QDirIterator it(dati, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString da = it.next();
      const QString a = installazione.filePath(QDir(dati).relativeFilePath(da));
      QDir().mkpath(QFileInfo(a).path());
      QFile::copy(da, a);
    }
    shell::Globali& g = shell::globali(ambiente());
    g.Stato_Login = 1;
    g.Utente = shell::Utente_Amministratore;
    g.Diritti_Utente = shell::Diritti_Completi();
  }

 public:
  support::ScriptedHost& host() { return prova.host(); }
  platform::Ambiente& ambiente() { return prova.ambiente(); }
  QString nativo(const QString& percorso) { return ambiente().percorsi().toNative(percorso); }
  QString cartella() const { return prova.cartella(); }

  // Runs a case: opens its window from the menu, plays the person, closes what is left open.
  void esegui(const Caso& c) {
    const std::size_t primo = host().messages().size();
    host().answerAnyMessage([&c](const support::ScriptedHost::Message& m) {
      for (const Risposta& r : c.risposte)
        if (m.text.contains(QString::fromUtf8(r.testo))) return r.risposta;
      const int pulsanti = m.style & 7;
      return pulsanti == mb::YesNo || pulsanti == mb::YesNoCancel ? mb::Yes : mb::Ok;
    });
    host().onAnyModal([](platform::Form& f) {
      // The collaborators' details the returns ask to complete: taken as proposed.
      if (auto* cococo = dynamic_cast<returns::monthly::Cococo*>(&f)) {
        EXPECT_TRUE(cococo->CmdOK.click());
        if (f.isLoaded()) f.runUnload(platform::UnloadMode::ControlMenu);
        return;
      }
      // The documents' folders as the window proposes them, and the values a document asks for:
      // a text typed once for all, or the first row of a list.
      if (auto* cartelle = dynamic_cast<output::ParStDoc*>(&f)) {
        // The editors are the workstation's: the person types them where the dialog has none.
        for (platform::TextBox* editor : {&cartelle->Editor_Testi, &cartelle->Editor_Rtf})
          if (editor->text().isEmpty()) editor->setText(QStringLiteral("libreoffice"));
        EXPECT_TRUE(cartelle->CmdOk.click());
        if (f.isLoaded()) f.runUnload(platform::UnloadMode::ControlMenu);
        return;
      }
      if (auto* valore = dynamic_cast<output::Input_Va*>(&f)) {
        if (valore->Lista_Righe.visible() && valore->Lista_Righe.listCount() > 0)
          valore->Lista_Righe.choose(0);
        else {
          valore->Testo_Input.setText(QStringLiteral("VALORE"));
          valore->Modifica.setValue(1);
        }
        EXPECT_TRUE(valore->CmdOk.click());
        if (f.isLoaded()) f.runUnload(platform::UnloadMode::ControlMenu);
        return;
      }
      ADD_FAILURE() << "finestra inattesa " << f.name().toStdString();
      f.runUnload(platform::UnloadMode::ControlMenu);
    });
    const std::size_t aperte = host().openForms().size();
    menu.Esegui(voce(QString::fromUtf8(c.finestra)));
    ASSERT_EQ(host().openForms().size(), aperte + 1)
        << host().messageTexts().mid(qsizetype(primo)).join(QLatin1Char('\n')).toStdString();
    platform::Form& finestra = *host().openForms().back();
    const QStringList file = c.esegui(*this, finestra);
    QStringList visti;
    for (std::size_t i = primo; i < host().messages().size() && visti.size() < 20; ++i)
      visti << host().messages()[i].text.left(300);
    for (const QString& f : file)
      EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString() << "\n"
                                        << visti.join(QLatin1Char('\n')).toStdString();
    QStringList errori;
    for (std::size_t i = primo; i < host().messages().size(); ++i) {
      const QString& t = host().messages()[i].text;
      for (const char* segno :
           {"Si è verificato un errore", "Impossibile continuare", "Impossibile proseguire", "non esiste",
            "non esisto", "in assenza di settimane lavorate", "Non è stato rilevato il servizio",
            "rdine scuola <>"})
        if (t.contains(QString::fromUtf8(segno), Qt::CaseInsensitive) && !errori.contains(t)) errori << t;
    }
    EXPECT_TRUE(errori.isEmpty()) << errori.size() << " avvisi:\n"
                                  << errori.join(QLatin1Char('\n')).toStdString();
    for (platform::Form* f : host().openForms()) host().closeForm(*f);
  }

  static QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  const shell::Voce_Menu& voce(const QString& caption) {
    // By the caption as read, whichever letter is its access key.
    const auto senzaTasto = [](QString testo) { return testo.remove(QLatin1Char('&')); };
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (senzaTasto(v.caption) == senzaTasto(caption)) return v;
    throw std::runtime_error("voce assente: " + caption.toStdString());
  }

  support::AmbienteProva prova;
  shell::Menu_Principale menu{ambiente()};
};

template <class T>
T& come(platform::Form& f) {
  return dynamic_cast<T&>(f);
}

// The files under the test's folder whose name matches `filtro`.
QStringList fileSotto(Giro& g, const QString& filtro) {
  QStringList trovati;
  QDirIterator it(g.cartella(), {filtro}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) trovati << it.next();
  return trovati;
}

// An exchange window's round trip: exported (option 1), imported back onto the same demo (option 0)
// answering Yes to every overwrite, and exported again: the files the export writes are the same.
template <class T>
QStringList andataERitorno(T& f, const QStringList& file) {
  EXPECT_TRUE(f.Opz(1).click());
  EXPECT_TRUE(f.CmdOk.click());
  QList<QByteArray> esportati;
  for (const QString& p : file) esportati << Giro::leggi(p);
  EXPECT_TRUE(f.Opz(0).click());
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.Opz(1).click());
  EXPECT_TRUE(f.CmdOk.click());
  for (qsizetype k = 0; k < file.size(); ++k)
    EXPECT_EQ(Giro::leggi(file.at(k)), esportati.at(k)) << file.at(k).toStdString();
  return file;
}

// The student exchange of the selected school's students.
QStringList scambioAlunni(Giro& g, platform::Form& finestra) {
  const QString cartella = g.nativo(QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  QStringList file;
  for (int k = 0; k <= exchange::students::File_Testata; ++k)
    file << QDir(cartella).filePath(exchange::students::Nome_File_Scambio(k));
  return andataERitorno(come<exchange::students::QVALIMEX>(finestra), file);
}

// The employees' parameter sheet of the surnames B, one document each.
QStringList documentiPersonale(Giro& g, platform::Form& finestra) {
  auto& f = come<prints::staff_documents::QVDISTDO>(finestra);
  f.Cod_In.setText(QStringLiteral("B"));
  f.Cod_Fi.setText(QStringLiteral("B"));
  const int modello = f.Lista_Img.findItem(QStringLiteral("ParStDip.rtf"));
  EXPECT_GT(modello, 0);
  EXPECT_TRUE(f.Lista_Img.choose(modello));
  const qsizetype aperti = g.host().documentsOpened().size();
  EXPECT_TRUE(f.CmdOk.click());
  // Each employee's document, written in the documents' folder and opened.
  QStringList fatti;
  for (const QString& d : g.host().documentsOpened().mid(aperti))
    if (!fatti.contains(d)) fatti << d;
  EXPECT_GT(g.host().documentsOpened().size() - aperti, 1);
  EXPECT_EQ(fatti, QStringList{g.nativo(QStringLiteral("C:\\DOC_PER\\ParStDip.rtf"))});
  return fatti;
}

// The first entry of a list, where the window proposes none.
void primaVoce(platform::ComboBox& lista) {
  EXPECT_TRUE(lista.focus());
  if (lista.listIndex() < 0 && lista.listCount() > 0) EXPECT_TRUE(lista.choose(0));
}

// The export for the offline scrutiny of the class and term the window proposes.
QStringList esportaScrutini(Giro& g, platform::Form& finestra) {
  auto& f = come<exchange::scrutiny::QVALIEVO>(finestra);
  primaVoce(f.Lista_Fraz_Temp);
  primaVoce(f.Classe_Sel);
  EXPECT_TRUE(f.CmdOk.click());
  const QStringList fatti = fileSotto(g, QStringLiteral("*.scr"));
  EXPECT_FALSE(fatti.isEmpty());
  return fatti;
}

// The first entry of `lista` that starts with `inizio`, chosen as a person does.
void scegli(platform::ComboBox& lista, const QString& inizio) {
  // The focus first: the list the window fills as the focus leaves the one before.
  EXPECT_TRUE(lista.focus());
  for (int i = 0; i < lista.listCount(); ++i)
    if (lista.list(i).startsWith(inizio)) {
      EXPECT_TRUE(lista.choose(i));
      return;
    }
  QStringList voci;
  for (int i = 0; i < lista.listCount(); ++i) voci << lista.list(i);
  ADD_FAILURE() << inizio.toStdString() << " non tra " << voci.join(QLatin1Char(';')).toStdString();
}

// The report card of the first class of the secondary school, one document per student, from the
// template the suite ships.
QStringList documentiAlunni(Giro& g, platform::Form& finestra) {
  auto& f = come<prints::students::QVALSTAL>(finestra);
  scegli(f.Scuola_Sel, QStringLiteral("0005"));
  scegli(f.Classe_Sel, QStringLiteral("1A"));
  EXPECT_TRUE(f.Anno_Sc1.focus());
  const int modello = f.Lista_Img.findItem(QStringLiteral("MOD_C_A4.rtf"));
  EXPECT_GT(modello, 0) << f.Lista_Img.listCount();
  if (modello > 0) EXPECT_TRUE(f.Lista_Img.choose(modello));
  EXPECT_TRUE(f.CmdOk.click());
  const QStringList fatti = fileSotto(g, QStringLiteral("*_MOD_C_A4.rtf"));
  EXPECT_GT(fatti.size(), 1);
  return fatti;
}

// A budget document as the window proposes it: its first selection with its template, on the
// payment order the list proposes where the mode works on orders.
QStringList documentoBilancio(Giro& g, platform::Form& finestra, bool mandati) {
  auto& f = come<prints::budget::QVBISTMA>(finestra);
  EXPECT_FALSE(f.Nome_Testo.text().isEmpty());
  if (mandati) {
    EXPECT_GT(f.Lista_Ord.listCount(), 0);
    if (f.Lista_Ord.listCount() > 0) EXPECT_TRUE(f.Lista_Ord.choose(0));
  }
  const qsizetype aperti = g.host().documentsOpened().size();
  EXPECT_TRUE(f.CmdOk.click());
  QStringList fatti = g.host().documentsOpened().mid(aperti);
  fatti.removeDuplicates();
  EXPECT_FALSE(fatti.isEmpty());
  return fatti;
}

// The staff exchange of the whole staff.
QStringList scambioPersonale(Giro& g, platform::Form& finestra) {
  const QString cartella = g.nativo(QStringLiteral("C:\\EXPORT\\PERSONALE\\"));
  QStringList file;
  for (int k = exchange::staff::File_Anagrafe; k <= exchange::staff::File_Assenze; ++k)
    file << QDir(cartella).filePath(exchange::staff::Nome_File_Personale(k));
  return andataERitorno(come<exchange::staff::QVDIIMPO>(finestra), file);
}

// The load rows of one inventory whose number falls inside another's range.
int numeriDoppi(Giro& g, const QString& scuola, const QString& inventario) {
  return g.ambiente()
      .connessione()
      .query(QStringLiteral(
                 "SELECT COUNT(*) FROM tb_mag_inv a JOIN tb_mag_inv b ON b.fs_inv_sc = a.fs_inv_sc AND "
                 "b.fs_inv_quale = a.fs_inv_quale AND b.fs_inv_carscar = 'E' AND a.fs_inv_carscar = 'E' "
                 "AND b.rowid <> a.rowid AND b.fn_inv_num BETWEEN a.fn_inv_num AND "
                 "COALESCE(a.fn_inv_numa, a.fn_inv_num) WHERE a.fs_inv_sc = ? AND a.fs_inv_quale = ?"),
             {scuola, inventario})
      .value(0)
      .toInt();
}

int righeInventario(Giro& g, const QString& scuola, const QString& inventario) {
  return g.ambiente()
      .connessione()
      .query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ?"),
             {scuola, inventario})
      .value(0)
      .toInt();
}

// "Duplica" of the institute's inventory 01 into the third school's empty inventory 02, and
// "Genera" of the second school's inventory 01 into the third school's inventory 03: no number twice.
QStringList duplicaEGenera(Giro& g, platform::Form& finestra) {
  auto& f = come<prints::inventory::QVMASTIN>(finestra);
  const auto copia = [&](int lavoro, const char* da, const char* inv, const char* a, const char* invA) {
    scegli(f.Scuola_Sel(0), QString::fromLatin1(da));
    scegli(f.Inv_Sel(0), QString::fromLatin1(inv));
    EXPECT_TRUE(f.Tipo_Lav(lavoro).click());
    scegli(f.Scuola_Sel(1), QString::fromLatin1(a));
    scegli(f.Inv_Sel(1), QString::fromLatin1(invA));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_GT(righeInventario(g, QString::fromLatin1(a), QString::fromLatin1(invA)), 0) << lavoro;
    EXPECT_EQ(numeriDoppi(g, QString::fromLatin1(a), QString::fromLatin1(invA)), 0) << lavoro;
    EXPECT_TRUE(f.Tipo_Lav(0).click());
  };
  copia(1, "0001", "01", "0003", "02");
  copia(3, "0002", "01", "0003", "03");
  return {};
}

// The vouchers of a class to a file.
QStringList cedole(Giro& g, platform::Form& finestra, const char* scuola, const char* classe) {
  auto& f = come<textbooks::QVLISTLI>(finestra);
  scegli(f.Scuola_Sel, QString::fromLatin1(scuola));
  scegli(f.Classe_Sel, QString::fromLatin1(classe));
  const QString percorso =
      g.cartella() +
      QStringLiteral("/Cedole_%1_%2.txt").arg(QLatin1String(scuola), QLatin1String(classe).left(2));
  EXPECT_TRUE(f.dstampa(2).click());
  g.host().answerSaveFile(percorso);
  EXPECT_TRUE(f.CmdOk.click());
  return {percorso};
}

// A monthly return of the month the window proposes, its listing to a file; `senzaNomine` empties
// the appointment-type list.
QStringList denunciaMensile(Giro& g, platform::Form& finestra, int lavoro, bool senzaNomine,
                            const char* filtro) {
  auto& f = come<returns::monthly::QVSTDM10>(finestra);
  EXPECT_TRUE(f.Tp_st(lavoro).click());
  if (senzaNomine) f.Tipo_Nomina_Sel.setListIndex(-1);
  EXPECT_TRUE(f.dstampa(2).click());
  const QString elenco = g.cartella() + QStringLiteral("/Denuncia_%1.txt").arg(lavoro);
  g.host().answerSaveFile(elenco);
  EXPECT_TRUE(f.CmdOk.click());
  QStringList file{elenco};
  if (filtro != nullptr) {
    const QStringList fatti = fileSotto(g, QString::fromLatin1(filtro));
    EXPECT_FALSE(fatti.isEmpty()) << filtro;
    file << fatti;
  }
  return file;
}

// A print window's print as it proposes it, to the file the save dialog proposes in the test's
// folder (a workbook or a text, as the window writes it); `prepara` is what the person picks first.
template <class T>
QStringList stampaSuFile(Giro& g, platform::Form& finestra, std::function<void(T&)> prepara = {}) {
  auto& f = come<T>(finestra);
  if (prepara) prepara(f);
  const QString nome = QStringLiteral("Stampa_") + finestra.name();
  EXPECT_TRUE(f.dstampa(2).click());
  g.host().answerSaveFile(g.cartella() + QLatin1Char('/') + nome + QStringLiteral(".xlsx"));
  EXPECT_TRUE(f.CmdOk.click());
  QStringList fatti = fileSotto(g, nome + QStringLiteral(".*"));
  EXPECT_EQ(fatti.size(), 1) << nome.toStdString();
  if (fatti.isEmpty()) fatti << g.cartella() + QLatin1Char('/') + nome;
  return fatti;
}

// A print window's case: its print to a file, as the window proposes it.
template <class T>
Caso casoStampa(const char* finestra, const char* lavoro) {
  return {finestra, lavoro, {}, [](Giro& g, platform::Form& f) { return stampaSuFile<T>(g, f); }};
}

// A monthly return's case, as denunciaMensile runs it: No to the errors in the INPS hours, as on
// every return, and the answers `altre`.
Caso casoDenuncia(const char* lavoro, int tipo, bool senzaNomine, const char* filtro,
                  const std::vector<Risposta>& altre = {}) {
  std::vector<Risposta> risposte{{"errori nelle Ore Inps calcolate", mb::No}};
  risposte.insert(risposte.end(), altre.begin(), altre.end());
  return {"&Generazione Denunce Mensili UniEmens INPS e DMA INPDAP", lavoro, std::move(risposte),
          [=](Giro& g, platform::Form& f) { return denunciaMensile(g, f, tipo, senzaNomine, filtro); }};
}

// The Modello 770 of the year the window proposes: the employees, the self-employed, the final file.
QStringList file770(Giro& g, platform::Form& finestra) {
  auto& f = come<returns::m770::QVSTM770>(finestra);
  // The institute, which releases the certifications, and the year the program is enabled for,
  // which its caption names.
  scegli(f.Scuola_Sel, QStringLiteral("0001"));
  EXPECT_TRUE(f.Anno_Sel.focus());
  f.Anno_Sel.setText(f.Anno_Denuncia);
  EXPECT_TRUE(f.Tipo_Lav(returns::m770::Lavoro_Dipendenti).focus());
  for (const int lavoro :
       {returns::m770::Lavoro_Dipendenti, returns::m770::Lavoro_Autonomi, returns::m770::Lavoro_File}) {
    EXPECT_TRUE(f.Tipo_Lav(lavoro).click());
    EXPECT_TRUE(f.CmdOk.click());
  }
  return {g.nativo(QStringLiteral("C:\\EXPORT\\770\\Mod_770_2013.TXT"))};
}

TEST_F(Giro, OgniFinestraFaIlSuoLavoroSulDemo) {
  // The returns' parameters of the year, as the dialog proposes them from the year before, with the
  // day the head of the institute took office, which the dialog asks for.
  host().onModal<returns::ParDm10>(QStringLiteral("ParDm10"), [](returns::ParDm10& d) {
    EXPECT_TRUE(d.Data_Carica.focus());
    d.Data_Carica.setText(QStringLiteral("01/09/2010"));
    EXPECT_TRUE(d.CmdOK.click());
  });
  // The DMA's questions on its frames, answered No.
  const std::vector<Risposta> quadriDma{{"un QUADRO V1", mb::No}, {"QUADRI E1", mb::No}};
  const Caso casi[] = {
      {"Import Export Personale Assenze e Servizi",
       "export e import del personale",
       {{"è già presente nella scheda dei servizi", mb::No}},
       scambioPersonale},
      casoDenuncia("UniEmens", returns::monthly::Lavoro_UniEmens, false, "*.xml"),
      casoDenuncia("Dma1 senza Tipo Nomina", returns::monthly::Lavoro_Dma1, true, "DMA_*.TXT", quadriDma),
      casoDenuncia("UniEmens-Dma2", returns::monthly::Lavoro_UniEmens_Dma2, false, nullptr, quadriDma),
      casoDenuncia("DM10", returns::monthly::Lavoro_DM10, false, nullptr),
      {"Gestione Modello &770 Semplificato", "file del 770", {}, file770},
      casoStampa<prints::staff::QVDISTDI>("&Stampe Parametriche da Personale", "stampa"),
      {"&Stampe Parametriche Area Alunni",
       "stampa",
       {},
       [](Giro& g, platform::Form& f) {
         // The pupils' names: the first two fields of the personal record.
         return stampaSuFile<prints::students::QVALSTAL>(g, f, [](prints::students::QVALSTAL& s) {
           EXPECT_TRUE(s.Da_Anagrafico(3).tick());
           EXPECT_TRUE(s.Da_Anagrafico(4).tick());
         });
       }},
      casoStampa<prints::payroll::QVSTSTST>("&Stampe Parametriche Area Retribuzioni", "stampa"),
      casoStampa<prints::budget::QVBISTMA>("Stampe Parametriche da &Entrate di Bilancio", "stampa"),
      casoStampa<prints::warehouse::QVMASTMA>("&Stampe Parametriche da Magazzino", "stampa"),
      casoStampa<prints::inventory::QVMASTIN>("Stampe Parametriche da &Inventario", "stampa"),
      casoStampa<attendance::prints::QVORSTFP>("Stampa &Fogli di Presenza del Personale",
                                               "fogli di presenza"),
      {"Import Export Studenti Tutori e Curricolo", "export e import degli studenti", {}, scambioAlunni},
      {"Export Alunni per Scrutini OffLine ", "export per gli scrutini", {}, esportaScrutini},
      {"Stampa &Documenti da Personale", "scheda dei dipendenti", {}, documentiPersonale},
      {"Stampa &Documenti Scolastici", "pagelle della 1A della secondaria", {}, documentiAlunni},
      {"Stampa Distinte di &versamento e altri Documenti",
       "distinta di un mandato",
       {},
       [](Giro& g, platform::Form& f) { return documentoBilancio(g, f, true); }},
      {"Stampa &Documenti da Bilancio",
       "documento del bilancio",
       {},
       [](Giro& g, platform::Form& f) { return documentoBilancio(g, f, false); }},
      {"Stampe Parametriche da &Inventario", "Duplica e Genera", {}, duplicaEGenera},
      {"Import Libri da AIE e Stampa &Cedole Librarie ",
       "cedole della 3A della primaria",
       {},
       [](Giro& g, platform::Form& f) { return cedole(g, f, "0003", "3A"); }},
      {"Import Libri da AIE e Stampa &Cedole Librarie ",
       "cedole della 1A della secondaria",
       {},
       [](Giro& g, platform::Form& f) { return cedole(g, f, "0005", "1A"); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.finestra) + " - " + c.lavoro);
    esegui(c);
  }
}

// Every column the staff exchange writes for each employee, service and absence without a guard
// holds a value in the program's demo: the host fills them all.
TEST(GiroDemo, LeColonneCheIlHostRiempieHannoUnValore) {
  platform::db::Connessione db;
  db.open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(db, voved::opzioniDemoProgramma(support::AmbienteProva::adessoFisso().date()));
  for (const exchange::staff::Tracciato_Personale* t :
       {&exchange::staff::Tracciato_Anagrafe(), &exchange::staff::Tracciato_Servizi(),
        &exchange::staff::Tracciato_Assenze()})
    for (const exchange::staff::Campo_Personale& c : t->campi) {
      if (c.scrittura != exchange::staff::Scrittura::Valore) continue;
      const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL")
                              .arg(QLatin1String(t->tabella), QLatin1String(c.colonna));
      EXPECT_EQ(db.query(sql).value(0).toInt(), 0)
          << t->tabella << " campo " << c.posizione << " " << c.colonna;
    }
}

}  // namespace giro_test
}  // namespace
