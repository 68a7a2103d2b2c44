// The acquisition of the punch window fed damaged copies of a sound punch file of each layout: it
// never stops the program, and a file it does not take leaves the punches as they were and names
// the file and the line where the reading stopped.

#include "attendance/punches/acquisizione.h"
#include "attendance/punches/qvorgelb.h"
#include "platform/ini/ini.h"
#include "prova_timbrature.h"
#include "support/mutazioni.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlQuery>

namespace prova_timbrature {

namespace {

using attendance::gestione::QVORGELB;

struct Tracciato_Prova {
  const char* nome;
  int modello;
  const char* file;  // under tests/data/attendance/timbrature
};

void PrintTo(const Tracciato_Prova& t, std::ostream* os) {
  *os << t.nome;
}

class TimbratureDanneggiate : public ProvaTimbrature, public ::testing::WithParamInterface<Tracciato_Prova> {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Unita_C"),
                               cartella(QStringLiteral("C")));
    // The badges of the fixture files.
    dipendente(QStringLiteral("900001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"),
               QStringLiteral("00001"));
    dipendente(QStringLiteral("900002"), QStringLiteral("BIANCHI"), QStringLiteral("ANNA"),
               QStringLiteral("00002"));
    dipendente(QStringLiteral("900003"), QStringLiteral("VERDI"), QStringLiteral("LUCA"),
               QStringLiteral("00003"));
    dipendente(QStringLiteral("900004"), QStringLiteral("NERI"), QStringLiteral("ADA"),
               QStringLiteral("0000004711"));
    dipendente(QStringLiteral("900005"), QStringLiteral("GIALLI"), QStringLiteral("UGO"),
               QStringLiteral("4711"));
    dipendente(QStringLiteral("900006"), QStringLiteral("BRUNI"), QStringLiteral("EVA"),
               QStringLiteral("0000004712"));
    db().execute(QStringLiteral("INSERT INTO tb_peo_dipor VALUES ('900003', '0001', 1, 1, ?, NULL)"),
                 {QDate(2024, 9, 1)});
    db().execute(
        QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_est_file = '*.*', fs_parm_tp_ril = ?"),
        {QString::number(GetParam().modello)});
    cartellaScambio = cartella(QStringLiteral("C/PRESENZE"));
    // Hundreds of files read and given up: the test's own database need not wait for the disk.
    QSqlQuery(db().database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
  }

  // The punches and notes of the fixture's employees and the parameter row, as text.
  QString archivio() {
    QString testo;
    for (const char* sql :
         {"SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%' ORDER BY 1, 2, 3",
          "SELECT * FROM tb_peo_note_brondal WHERE fs_ora_dip_id LIKE '9%' ORDER BY 1, 2, 3",
          "SELECT * FROM tb_peo_parm_brondal"}) {
      platform::db::Recordset rs = db().query(QString::fromLatin1(sql));
      for (; !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < rs.fieldCount(); ++i) testo += rs.value(i).toString() + QLatin1Char(';');
        testo += QLatin1Char('\n');
      }
      testo += QStringLiteral("--\n");
    }
    return testo;
  }

  // Every file of the exchange folder with its bytes.
  QMap<QString, QByteArray> cartellaDiScambio() const {
    QMap<QString, QByteArray> file;
    QDirIterator it(cartellaScambio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      QFile f(p);
      file.insert(p, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>"));
    }
    return file;
  }

  QString cartellaScambio;
};

TEST_P(TimbratureDanneggiate, NessunFileAMetaENessunArresto) {
  const Tracciato_Prova& t = GetParam();
  QFile sano(QStringLiteral(BRONDAL_TEST_DATA "/attendance/timbrature/") + QString::fromLatin1(t.file));
  ASSERT_TRUE(sano.open(QIODevice::ReadOnly));
  const QString nome = QFileInfo(sano.fileName()).fileName();
  const QString percorso = cartellaScambio + QLatin1Char('/') + nome;
  const QByteArray byte = sano.readAll();
  scrivi(percorso, byte);
  const support::Mutatore mutatore(byte);

  // The even copies are answered Yes at every question, the odd ones No at the first.
  bool fermaAllaPrima = false;
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    if (m.style != mb::YesNo) return int(mb::Ok);
    if (m.text.startsWith(QStringLiteral("La Funzione scelta consente di Acquisire"))) return int(mb::Yes);
    if (m.text.startsWith(QStringLiteral("Vuoi rinominare"))) return int(mb::No);
    return fermaAllaPrima ? int(mb::No) : int(mb::Yes);
  });
  auto form = std::make_unique<QVORGELB>(ambiente());
  QVORGELB& f = *form;
  host().showForm(std::move(form));
  f.Dt(1).setText(QStringLiteral("01/11/2024"));
  f.Dt(2).setText(QStringLiteral("30/11/2024"));
  f.Dt_In_R = QStringLiteral("20241101");
  f.Dt_Fi_R = QStringLiteral("20241130");
  ASSERT_TRUE(f.Tp_Lav(1).click());
  f.Mese_File.setText(QString());
  int fine = 0;
  f.Leggi_Lista_File(fine);
  ASSERT_EQ(f.Lista_File.listCount(), 1);

  support::Per_Ogni_Danno(mutatore, 80, [&](const support::Mutazione& m) {
    scrivi(percorso, m.dati);
    fermaAllaPrima = m.numero % 2 != 0;
    const QString prima = archivio();
    const auto scambio = cartellaDiScambio();
    const std::size_t da = host().messages().size();
    f.Lista_File.setListIndex(0);
    ASSERT_TRUE(f.Cmd_Acq.click());

    QStringList testi;
    for (std::size_t i = da; i < host().messages().size(); ++i) testi << host().messages()[i].text;
    const QString tutti = testi.join(QStringLiteral("\n---\n"));
    static const QRegularExpression acquisite(
        QStringLiteral("^Sono state acquisite n\\. < *(\\d+)> timbrature$"));
    QRegularExpressionMatch contate;
    for (const QString& testo : testi)
      if (const auto r = acquisite.match(testo); r.hasMatch()) contate = r;
    const bool nonAcquisito = tutti.contains(QStringLiteral("> non è stato acquisito"));
    if (contate.hasMatch()) {
      EXPECT_FALSE(nonAcquisito) << tutti.toStdString();
      EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%'")),
                contate.captured(1).toInt())
          << tutti.toStdString();
    } else {
      // Nothing taken: the punches, the notes and the date of the last acquisition as they were,
      // and the person told which file gave nothing.
      EXPECT_EQ(archivio(), prima) << tutti.toStdString();
      EXPECT_TRUE(tutti.contains(nome + QLatin1Char('>'))) << tutti.toStdString();
    }
    // Every question on a line that may be damaged names the file and the line.
    for (const QString& testo : testi) {
      const bool domanda = testo.endsWith(QStringLiteral("Prosegui nella acquisizione ?"));
      const bool suUnaRiga = !testo.startsWith(QStringLiteral("Il Modulo Orario")) &&
                             !testo.startsWith(QStringLiteral("La causale"));
      if (domanda && suUnaRiga) {
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("riga < *\\d+> del file <") +
                                                      QRegularExpression::escape(nome) + QLatin1Char('>'))))
            << testo.toStdString();
      }
    }
    if (nonAcquisito) {
      // The file stopped names itself and the line it stopped at.
      const QString* fermo = nullptr;
      for (const QString& testo : testi)
        if (testo.contains(QStringLiteral("> non è stato acquisito"))) fermo = &testo;
      ASSERT_NE(fermo, nullptr);
      EXPECT_TRUE(fermo->contains(QStringLiteral("Il file <") + nome + QLatin1Char('>')))
          << fermo->toStdString();
      EXPECT_TRUE(fermo->contains(QRegularExpression(QStringLiteral("alla riga < *\\d+>"))))
          << fermo->toStdString();
    }
    EXPECT_FALSE(tutti.contains(QStringLiteral("Si è verificato"))) << tutti.toStdString();
    EXPECT_EQ(cartellaDiScambio(), scambio);
    // The next copy starts from the same punches.
    db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%'"));
    db().execute(QStringLiteral("DELETE FROM tb_peo_note_brondal WHERE fs_ora_dip_id LIKE '9%'"));
  });
}

INSTANTIATE_TEST_SUITE_P(Tracciati, TimbratureDanneggiate,
                         ::testing::Values(Tracciato_Prova{"SOMEtime", 0, "sometime/TIMB.001"},
                                           Tracciato_Prova{"COM302", 1, "com302/PRES.001"},
                                           Tracciato_Prova{"Zucchetti", 2, "zucchetti/ZUC.001"},
                                           Tracciato_Prova{"Gong", 3, "gong/GONG.001"},
                                           Tracciato_Prova{"Cardolite", 4, "cardolite/CARD.001"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace

}  // namespace prova_timbrature
