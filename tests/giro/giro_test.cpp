// A new user's first tour of the demo: on a demo made as the program makes it, each window's main
// job run from its menu entry with the choices the window proposes and the answers a person gives.
// No job meets a runtime-error box, a "cannot go on" or a "does not exist" warning, each makes its
// file, and what the exchanges export comes back the same after its import onto the same demo.

#include "app/feature_forms.h"
#include "exchange/staff/form/qvdiimpo.h"
#include "exchange/staff/tracciati.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "prints/inventory/qvmastin.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "support/ambiente_prova.h"
#include "textbooks/qvlistli.h"
#include "voved/demo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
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
      ADD_FAILURE() << "finestra inattesa " << f.name().toStdString();
      f.runUnload(platform::UnloadMode::ControlMenu);
    });
    const std::size_t aperte = host().openForms().size();
    menu.Esegui(voce(QString::fromUtf8(c.finestra)));
    ASSERT_EQ(host().openForms().size(), aperte + 1)
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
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
      for (const char* segno : {"Si è verificato un errore", "Impossibile continuare",
                                "Impossibile proseguire", "non esiste", "non esisto"})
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
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce assente: " + caption.toStdString());
  }

  support::AmbienteProva prova;
  shell::Menu_Principale menu{ambiente()};
};

template <class T>
T& come(platform::Form& f) {
  return dynamic_cast<T&>(f);
}

// The staff exchange: the whole staff exported, imported back onto the same demo answering Yes to
// every overwrite, and exported again: the set is the same.
QStringList scambioPersonale(Giro& g, platform::Form& finestra) {
  auto& f = come<exchange::staff::QVDIIMPO>(finestra);
  const QString cartella = g.nativo(QStringLiteral("C:\\EXPORT\\PERSONALE\\"));
  QStringList file;
  for (int k = exchange::staff::File_Anagrafe; k <= exchange::staff::File_Assenze; ++k)
    file << QDir(cartella).filePath(exchange::staff::Nome_File_Personale(k));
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

TEST_F(Giro, OgniFinestraFaIlSuoLavoroSulDemo) {
  const Caso casi[] = {
      {"Import Export Personale Assenze e Servizi",
       "export e import del personale",
       {{"è già presente nella scheda dei servizi", mb::No}},
       scambioPersonale},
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

}  // namespace giro_test
}  // namespace
