// The class exports of the program's demo, filled as the offline scrutiny gives them back, imported
// into a second demo made the same way: the liceo's class 3A comes out on two files, one per study
// plan, and every file goes back without a warning of the suite's own making (the starred votes it
// wrote are votes there), the lower secondary school's conduct judgements stored on its conduct.

#include "exchange/scrutiny/form/qvalievo.h"
#include "output/stampante.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"
#include "support/python_sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using exchange::scrutiny::QVALIEVO;

voved::OpzioniDemo demoConScrutini() {
  voved::OpzioniDemo o;
  o.scrutini = true;
  return o;
}

// One demo with its exchange folder and the window of one mode.
class DemoScambio {
 public:
  DemoScambio() : prova_(demoConScrutini()) {
    platform::ini::writeString(prova_.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(prova_.host().printer().current()));
  }
  support::ScriptedHost& host() { return prova_.host(); }
  QString cartella() { return prova_.ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\")); }
  QString file(const QString& nome) { return QDir(cartella()).filePath(nome); }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = prova_.ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }

  QVALIEVO& apri(const QString& modo) {
    auto form = std::make_unique<QVALIEVO>(prova_.ambiente(), modo);
    QVALIEVO& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  static void scegli(platform::ComboBox& lista, const QString& inizio) {
    int voce = -1;
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i).startsWith(inizio) && voce < 0) voce = i;
    ASSERT_GE(voce, 0) << inizio.toStdString();
    EXPECT_TRUE(lista.focus());
    EXPECT_TRUE(lista.choose(voce));
  }
  // The school chosen and left, so that its lists follow; then its second term.
  static void scuolaETermine(QVALIEVO& f, const QString& scuola) {
    scegli(f.Scuola_Sel, scuola);
    EXPECT_TRUE(f.Cod_In.focus());
    scegli(f.Lista_Fraz_Temp, QStringLiteral("Q2 - "));
  }

  // Class 3A of the school exported, the questions of students without a plan answered Yes: the
  // names of the files written.
  QStringList esporta(const QString& scuola) {
    QVALIEVO& f = apri(QStringLiteral("E"));
    scuolaETermine(f, scuola);
    scegli(f.Classe_Sel, QStringLiteral("3A + "));
    host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
      return (m.style & 0xF) == mb::YesNo ? mb::Yes : mb::Ok;
    });
    EXPECT_TRUE(f.CmdOk.click());
    host().answerAnyMessage({});
    EXPECT_TRUE(
        host().messageTexts().last().startsWith(QStringLiteral("Sono state Esportate le scritture di n.")))
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    host().closeForm(f);
    return QDir(cartella())
        .entryList({QStringLiteral("Scuola_") + scuola + QStringLiteral("_Classe_3A_FT_Q2_*.scr")},
                   QDir::Files, QDir::Name);
  }

  // The file imported in mode I: the confirmation and the count are all that is shown.
  void importa(const QString& scuola, const QString& nome, int studenti) {
    QVALIEVO& f = apri(QStringLiteral("I"));
    scuolaETermine(f, scuola);
    scegli(f.Classe_Sel, nome);
    host().answerMessage(mb::Yes, QStringLiteral("presenti sul file <") + nome + QLatin1Char('>'));
    host().answerMessage(mb::Ok, QStringLiteral("Sono stati importati i voti di n. ") +
                                     QString::number(studenti).rightJustified(2) +
                                     QStringLiteral(" Studenti."));
    const std::size_t prima = host().messages().size();
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().size(), prima + 2)
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    host().closeForm(f);
  }

 private:
  support::AmbienteProva prova_;
};

// The file filled by the committed script, as the offline scrutiny gives it back: the students in it.
int riempi(const QString& esportato, const QString& reso) {
  QProcess p;
  p.start(support::pythonDiSistema(),
          {QStringLiteral(BRONDAL_TEST_DATA "/scr/riempi_scr.py"), esportato, reso});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile f(reso);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return int(f.readAll().count("\r\nStu_"));
}

TEST(RitornoDemo, LeEsportazioniDelDemoTornanoInUnAltroDemoSenzaAvvisi) {
  DemoScambio prima;
  DemoScambio seconda;
  ASSERT_TRUE(QDir().mkpath(seconda.cartella()));
  const QStringList liceo = prima.esporta(QStringLiteral("0006"));
  ASSERT_EQ(liceo, (QStringList{QStringLiteral("Scuola_0006_Classe_3A_FT_Q2_1.scr"),
                                QStringLiteral("Scuola_0006_Classe_3A_FT_Q2_2.scr")}));
  const QStringList media = prima.esporta(QStringLiteral("0005"));
  ASSERT_FALSE(media.isEmpty());
  struct Ritorno {
    QString scuola, nome;
    int studenti;
  };
  std::vector<Ritorno> ritorni;
  for (const auto& [scuola, nomi] :
       {std::pair{QStringLiteral("0006"), liceo}, std::pair{QStringLiteral("0005"), media}})
    for (const QString& nome : nomi) {
      const QString reso = QStringLiteral("Reso_") + nome;
      const int studenti = riempi(prima.file(nome), seconda.file(reso));
      ASSERT_GT(studenti, 0) << nome.toStdString();
      ritorni.push_back({scuola, reso, studenti});
    }
  for (const Ritorno& r : ritorni) {
    SCOPED_TRACE(r.nome.toStdString());
    seconda.importa(r.scuola, r.nome, r.studenti);
  }
  // The liceo's votes, the first slot of each subject as the scrutiny filled it.
  EXPECT_EQ(
      seconda
          .valore(QStringLiteral("SELECT COUNT(DISTINCT fs_vad_alu_id) FROM tb_sce_vad WHERE fs_vad_sc_id = "
                                 "'0006' AND fs_vad_ft_id = 'Q2' AND fs_vad_vt_1_id IS NOT NULL"))
          .toInt(),
      ritorni.at(0).studenti + ritorni.at(1).studenti);
  // Every student of the lower secondary school's files has the conduct judgement on his conduct
  // (the text goes only where the report cards read it).
  int media3A = 0;
  for (const Ritorno& r : ritorni)
    if (r.scuola == QLatin1String("0005")) media3A += r.studenti;
  EXPECT_EQ(seconda
                .valore(QStringLiteral("SELECT COUNT(*) FROM tb_alu_vad WHERE fs_vad_sc_id = '0005' AND "
                                       "fs_vad_ft_id = 'Q2' AND fs_vad_mat_id = 'COMP' AND fs_vad_testo = ?"),
                        {QStringLiteral("CORRETTO E RISPETTOSO\r\nPARTECIPA CON INTERESSE")})
                .toInt(),
            media3A);
}

}  // namespace
