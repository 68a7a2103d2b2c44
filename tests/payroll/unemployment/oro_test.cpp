// Both declarations of the demo's unemployment staff, whole, against golden files in
// tests/data/payroll/unemployment (BRONDAL_AGGIORNA_ORO=1 writes them again): the text files as
// written, the preview's records as the window holds them, and the messages of each run. The demo
// staff show one continuing Treasury-paid service, services across the years, more than 12
// services in a year and more than 18 in three, a quarter across New Year, 31 absences (one of a
// type missing from the absence types), pay items of every month, rates that change over the
// years, and a part-time employee with three services in the year and none in the year before.

#include "prova_disoccupazione.h"

#include "output/frm_video.h"
#include "support/oro_prova.h"

#include <QProcess>
#include <QTemporaryDir>

namespace prova_disoccupazione {
namespace {

using payroll::unemployment::Valori_Dialogo;

voved::OpzioniDemo opzioniOroDisoccupazione() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class OroDisoccupazione : public ProvaDisoccupazione {
 protected:
  OroDisoccupazione() : ProvaDisoccupazione(opzioniOroDisoccupazione()) {}

  // The year's parameters with the Christmas closing days, two footnotes and, when asked, the
  // ministry identifiers.
  void parametri(bool mef) {
    Valori_Dialogo v = payroll::unemployment::Valori_Da_Testi({}, {});
    v.So_Dt_I[0] = QStringLiteral("23/12");
    v.So_Dt_F[0] = QStringLiteral("06/01");
    v.Note_Disocc[0] = QStringLiteral("Prima nota della dichiarazione");
    v.Note_Disocc[1] = QStringLiteral("  seconda nota, rientrata");
    if (mef)
      v.Mef = {QStringLiteral("1234567890"), QStringLiteral("80415740580"), QStringLiteral("ROMA CENTRO"),
               QStringLiteral("RAGIONERIA TERRITORIALE DELLO STATO")};
    payroll::unemployment::Scrivi_Valori_Dialogo(file(), anno, v);
  }

  // The window on the demo's staff "DISOCCUPATI", unpiloted, on model `modello` up to month `mese`.
  QVSTSTDS& apriDemo(int modello, int mese, bool note) {
    QVSTSTDS& f = apri();
    f.Cod_In.focus();
    f.Cod_In.setText(QStringLiteral("DISOCCUPATI"));
    f.Pilota.setValue(0);
    EXPECT_TRUE(f.Tp_st(modello).click());
    f.Mese_Sel.setListIndex(mese - 1);
    f.St_Note.setValue(note ? 1 : 0);
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    return f;
  }

  // The preview's records, every page whole, and closes it.
  QByteArray recordVideo() {
    QStringList righe;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return {};
    for (int p = 1; p <= video->Numero_Pagine(); ++p) righe << video->Righe_Pagina(p);
    host().closeForm(*video);
    return (righe.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
  }

  static QString cartellaOro(const QString& caso) {
    return QStringLiteral(BRONDAL_TEST_DATA "/payroll/unemployment/") + caso;
  }
};

// The file as the checks of the office read it: Windows-1252, CR LF everywhere.
void controllaFileDisoccupazione(const QString& percorso, const QByteArray& dati) {
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), percorso});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
}

struct CasoOroDisoccupazione {
  const char* caso;
  int modello;  // 0 DL 86/88 bis, 1 DS22
  int mese;
  bool note;
  bool mef;
  bool integrativo;
  bool suFile;
  bool sabato = true;
};

TEST_F(OroDisoccupazione, DichiarazioniDelPersonaleDemo) {
  const CasoOroDisoccupazione casi[] = {
      {"dl86_file", 0, 12, true, true, false, true},
      {"dl86_video", 0, 6, false, false, false, false},
      {"ds22_file", 1, 6, true, true, true, true},
      {"ds22_video", 1, 2, false, false, false, false},
      {"dl86_senza_sabato", 0, 12, false, false, false, false, false},
  };
  for (const CasoOroDisoccupazione& c : casi) {
    SCOPED_TRACE(c.caso);
    parametri(c.mef);
    QTemporaryDir dir;
    const QString nome = c.modello == 0 ? payroll::unemployment::File_DL86 : payroll::unemployment::File_DS22;
    const QString percorso = dir.filePath(nome);
    const std::size_t primo = host().messages().size();
    QVSTSTDS& f = apriDemo(c.modello, c.mese, c.note);
    f.Ds22Int.setValue(c.integrativo ? 1 : 0);
    f.gg_p_time(5).setValue(c.sabato ? 1 : 0);
    if (c.suFile) {
      f.dstampa(2).click();
      host().answerSaveFile(percorso);
    } else {
      f.dstampa(1).click();
    }
    ASSERT_TRUE(f.CmdOk.click());
    QByteArray dati;
    if (c.suFile) {
      dati = contenuto(percorso);
      controllaFileDisoccupazione(percorso, dati);
      // The grids' rows are 130 characters; the service lines give the payer at columns 23 and 63.
      for (const QString& riga : QString::fromLatin1(dati).split(QStringLiteral("\r\n"))) {
        if (riga.startsWith(QLatin1Char('|'))) {
          EXPECT_EQ(riga.size(), 130) << riga.toStdString();
        }
        const auto servizio = [&riga](int da) {
          return riga.size() > da + 22 && riga.mid(da + 2, 1) == QLatin1String("/") &&
                 riga.mid(da + 10, 1) == QLatin1String(" ") && riga.mid(da + 13, 1) == QLatin1String("/");
        };
        for (int da : {0, 40})
          if (servizio(da)) {
            EXPECT_TRUE(riga.mid(da + 22, 1) == QLatin1String("S") || riga.mid(da + 22, 1) == QLatin1String("T"))
                << riga.toStdString();
          }
      }
    } else {
      dati = recordVideo();
    }
    ASSERT_FALSE(dati.isEmpty());
    support::confrontaOroRighe(cartellaOro(QLatin1String(c.caso)), c.suFile ? nome : QStringLiteral("video.txt"), dati);
    QString testoMessaggi;
    for (std::size_t i = primo; i < host().messages().size(); ++i)
      testoMessaggi += host().messages()[i].text + QLatin1Char('\n');
    support::confrontaOroRighe(cartellaOro(QLatin1String(c.caso)), QStringLiteral("messaggi.txt"), testoMessaggi.toUtf8());
    // The DS22 of the employee with 31 absences: 30 rows and the note, and the message once.
    if (c.modello == 1) {
      EXPECT_EQ(testoMessaggi.count(QStringLiteral("occorre allegare un certificato per le assenze successive")), 1);
      EXPECT_EQ(dati.count("vedi nota(*)"), 1);
      EXPECT_EQ(dati.count("Vedi certificato di servizio allegato"), 1);
    }
    host().closeForm(f);
  }
}

}  // namespace
}  // namespace prova_disoccupazione
