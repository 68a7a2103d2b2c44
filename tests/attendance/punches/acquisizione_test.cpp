// The acquisition of the punch files: every layout against the rows it leaves, the questions on
// each punch it cannot take as it is, the code-99 entry, and a file kept whole or not at all.

#include "attendance/punches/acquisizione.h"
#include "shell/messaggi.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/text/textfile.h"
#include "prova_timbrature.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include <optional>

namespace prova_timbrature {

using namespace attendance::gestione;

class Acquisizione : public ProvaTimbrature {
 protected:
  void SetUp() override {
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
    // Module 1 of the demo's site: Monday 08:00-14:00.
    db().execute(QStringLiteral("INSERT INTO tb_peo_dipor VALUES ('900003', '0001', 1, 1, ?, NULL)"),
                 {QDate(2024, 9, 1)});
    contesto.Dt_In_R = QStringLiteral("20241101");
    contesto.Dt_Fi_R = QStringLiteral("20241130");
    contesto.Cod_Sede_Orari = QStringLiteral("0001");
    contesto.Titolo = QStringLiteral("GESTIONE TIMBRATURE");
  }
  static QString fixture(const QString& nome) {
    return QStringLiteral(BRONDAL_TEST_DATA "/attendance/timbrature/") + nome;
  }
  Esito_File importa(const QString& percorso) {
    return Importa_Timbrature(ambiente(), contesto, percorso, QFileInfo(percorso).fileName(), corsa);
  }
  // A file of the test's own, "\r\n" after each line.
  QString file(const QString& nome, const QStringList& righe) {
    const QString percorso = cartella(QStringLiteral("file")) + QLatin1Char('/') + nome;
    scrivi(percorso, (righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return percorso;
  }
  static QString som(const char* data, const char* ora, const char* dir, const char* badge,
                     const char* term = "0000", const char* testo = "") {
    return QString::fromLatin1(data) + QLatin1Char(' ') + QString::fromLatin1(ora) +
           QString::fromLatin1(dir) + QLatin1Char(' ') + QString::fromLatin1(badge).leftJustified(10) +
           QString::fromLatin1(term).leftJustified(4) + QStringLiteral("    99000000") +
           QString::fromLatin1(testo);
  }
  // The rows of the fixture employees as stored, in csv.
  QByteArray dump() {
    QByteArray csv;
    auto tabella = [&](const QString& sql) {
      QSqlQuery q(db().database());
      EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
      while (q.next()) {
        QStringList campi;
        for (int i = 0; i < q.record().count(); ++i) {
          QString v = q.value(i).isNull() ? QString() : q.value(i).toString();
          if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')))
            v = QLatin1Char('"') + v.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
          campi << v;
        }
        csv += campi.join(QLatin1Char(',')).toUtf8() + "\n";
      }
    };
    tabella(
        QStringLiteral("SELECT fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM "
                       "tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%' ORDER BY 1, 2, 3"));
    csv += "--\n";
    tabella(QStringLiteral(
        "SELECT fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, fs_ora_vist, fs_ora_id_dip_man, "
        "fs_ora_flg2, fs_ora_flg3 FROM tb_peo_note_brondal WHERE fs_ora_dip_id LIKE '9%' "
        "ORDER BY 1, 2, 3"));
    return csv;
  }
  static void confrontaOro(const QString& caso, const QByteArray& ottenuto) {
    const QString percorso = fixture(caso);
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(ottenuto);
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(in.readAll().toStdString(), ottenuto.toStdString()) << caso.toStdString();
  }
  int punches() {
    return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%'"));
  }
  int notes() {
    return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_note_brondal WHERE fs_ora_dip_id LIKE '9%'"));
  }

  Contesto_Acquisizione contesto;
  Corsa_Acquisizione corsa;
};

TEST_F(Acquisizione, OgniTracciatoControIlSuoOro) {
  struct Caso {
    const char* cartella;
    int modello;
    std::vector<const char*> file;
    long memorizzate;
    const char* ultimo_giorno;
    const char* ultimo_dip;
  };
  const std::vector<Caso> casi = {
      {"sometime", 0, {"TIMB.001", "TIMB.002"}, 11, "20241106", "900001"},
      {"com302", 1, {"PRES.001"}, 3, "20241104", "900004"},
      {"zucchetti", 2, {"ZUC.001"}, 3, "20241104", "900004"},
      {"gong", 3, {"GONG.001"}, 2, "20241104", "900005"},
      {"cardolite", 4, {"CARD.001", "ALTRO.001"}, 2, "20241104", "900001"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cartella);
    db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%'"));
    db().execute(QStringLiteral("DELETE FROM tb_peo_note_brondal WHERE fs_ora_dip_id LIKE '9%'"));
    corsa = Corsa_Acquisizione();
    contesto.Rilevatore = c.modello;
    if (c.modello == 4)
      host().answerMessage(mb::Ok,
                           QStringLiteral("Il file <ALTRO.001> non è nel formato previsto per il rilevatore. "
                                          "Impossibile acquisirlo"));
    for (const char* nome : c.file) {
      const Esito_File atteso =
          QByteArray(nome) == "ALTRO.001" ? Esito_File::Non_Riconosciuto : Esito_File::Acquisito;
      EXPECT_EQ(
          importa(fixture(QString::fromLatin1(c.cartella) + QLatin1Char('/') + QString::fromLatin1(nome))),
          atteso)
          << nome;
    }
    EXPECT_EQ(corsa.N_Ril, c.memorizzate);
    EXPECT_EQ(corsa.Ult_Dt_R, QString::fromLatin1(c.ultimo_giorno));
    EXPECT_EQ(corsa.Ult_Dip, QString::fromLatin1(c.ultimo_dip));
    // Independent count: the rows stored equal the punches counted.
    EXPECT_EQ(punches(), c.memorizzate);
    confrontaOro(QString::fromLatin1(c.cartella) + QStringLiteral("/oro.csv"), dump());
  }
}

TEST_F(Acquisizione, LeCinqueDomandeConSiEConNo) {
  struct Caso {
    const char* nome;
    QString riga;
    const char* domanda;
    int ferma_righe;  // rows kept after Yes (the line itself, plus the next one)
  };
  const QString dopo = som("20241104", "150000", "1", "0000000001");
  const std::vector<Caso> casi = {
      {"direzione", som("20241104", "080000", "7", "0000000001"),
       "La rilevazione del Badge <0000000001> non è una "
       "scrittura valida.",
       1},
      {"badge", som("20241104", "080000", "0", "0000000099"),
       "Il Codice Badge <00099> sul rilevatore non ha riscontro "
       "nella tabella <tb_cnl_dip>.",
       1},
      {"doppia", som("20241104", "150000", "0", "0000000001"),
       "La timbratura tipo <U> del <2024-11-04> ora <15:00:00> "
       "di <ROSSI MARIO> è già presente in archivio;",
       1},
      {"modulo", som("20241104", "080000", "0", "0000000001", "0042"),
       "Il Modulo Orario < 42> digitato sul "
       "rilevatore non ha riscontro nella tabella "
       "<tb_peo_orariom>;",
       2},
      {"causale", som("20241104", "140000", "1", "0000000001", "0077"),
       "La causale < 77> digitato sul rilevatore non "
       "ha riscontro nella tabella <tb_peo_assb>;",
       2},
  };
  for (const Caso& c : casi) {
    for (const bool si : {true, false}) {
      SCOPED_TRACE(std::string(c.nome) + (si ? " Sì" : " No"));
      db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%'"));
      corsa = Corsa_Acquisizione();
      const QString percorso = file(QStringLiteral("Q.001"), {dopo, c.riga});
      host().answerMessage(si ? mb::Yes : mb::No, QString::fromUtf8(c.domanda));
      if (!si)
        host().answerMessage(mb::Ok,
                             QStringLiteral("Il file <Q.001> non è stato acquisito: nessuna timbratura del "
                                            "file è stata registrata."));
      EXPECT_EQ(importa(percorso), si ? Esito_File::Acquisito : Esito_File::Non_Acquisito);
      EXPECT_EQ(host().messages().back().title,
                si ? Titolo_Acquisizione : QStringLiteral("GESTIONE TIMBRATURE"));
      EXPECT_EQ(punches(), si ? c.ferma_righe : 0);
      EXPECT_EQ(corsa.N_Ril, si ? c.ferma_righe : 0);
      if (si && c.ferma_righe == 2) {
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001' AND "
                                 "fs_bdgdef_fn = '0000'")),
            2);
      }
    }
  }
  EXPECT_EQ(host().messages().front().style, mb::YesNo);
}

// A garbled file: each question on one of its lines names the file and the line, and a run that
// took nothing says which file's lines were passed over, from which line, or that none fell in the
// period.
TEST_F(Acquisizione, UnFileGuastoNominaIlFileELaRiga) {
  const QString percorso = file(QStringLiteral("G.001"), {som("20241104", "080000", "7", "0000000001"),
                                                          som("20241104", "090000", "0", "0000000099")});
  host().answerMessage(mb::Yes,
                       QStringLiteral("La rilevazione del Badge <0000000001> non è una scrittura valida.") +
                           shell::ACapo + QStringLiteral("(riga < 1> del file <G.001>)") + shell::ACapo);
  host().answerMessage(mb::Yes, QStringLiteral("nella tabella <tb_cnl_dip>.") + shell::ACapo +
                                    QStringLiteral("(riga < 2> del file <G.001>)") + shell::ACapo);
  EXPECT_EQ(importa(percorso), Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 0);
  const QString fuori = file(QStringLiteral("F.001"), {som("20991104", "080000", "0", "0000000001")});
  EXPECT_EQ(importa(fuori), Esito_File::Acquisito);
  EXPECT_EQ(Testo_Nessuna_Timbratura(corsa),
            QStringLiteral("Non Sono state acquisite timbrature") + shell::ACapo +
                QStringLiteral("- file <G.001>: n. < 2> righe scartate, la prima alla riga < 1>") +
                shell::ACapo + QStringLiteral("- file <F.001>: nessuna riga nel periodo scelto"));
}

// A file gone since the folder was listed, or a folder of its name, is named with why, and
// nothing is stored.
TEST_F(Acquisizione, UnFileCheNonSiLeggeENominato) {
  const QString manca = cartella(QStringLiteral("file")) + QStringLiteral("/M.001");
  const QString dir = cartella(QStringLiteral("file")) + QStringLiteral("/D.001");
  ASSERT_TRUE(QDir().mkpath(dir));
  const struct {
    QString percorso;
    QString perche;
  } casi[] = {{manca, QStringLiteral("> non esiste.")},
              {dir, QStringLiteral("> è una cartella, non un file.")}};
  for (const auto& c : casi) {
    const QString nome = QFileInfo(c.percorso).fileName();
    host().answerMessage(mb::Ok, QStringLiteral("Il file <") + QDir::toNativeSeparators(c.percorso) +
                                     c.perche + shell::ACapo + Testo_File_Non_Acquisito(nome));
    EXPECT_EQ(importa(c.percorso), Esito_File::Non_Acquisito);
    EXPECT_EQ(corsa.N_Ril, 0);
    EXPECT_EQ(punches(), 0);
  }
}

TEST_F(Acquisizione, RigaIlleggibileEPeriodo) {
  const QString percorso =
      file(QStringLiteral("R.001"),
           {som("20241104", "080000", "0", "0000000001"), QStringLiteral("20241304 0800000 0000000001"),
            som("20241201", "080000", "0", "0000000001"), som("20241031", "080000", "0", "0000000001"),
            som("20241130", "235959", "1", "0000000001")});
  host().answerMessage(mb::Yes, QStringLiteral("non contiene una timbratura leggibile"));
  EXPECT_EQ(importa(percorso), Esito_File::Acquisito);
  EXPECT_EQ(
      host().messages().front().text,
      Testo_Riga_Illeggibile(2, QStringLiteral("R.001"), QStringLiteral("20241304 0800000 0000000001")));
  EXPECT_TRUE(host().messages().front().text.startsWith(QStringLiteral("La riga < 2> del file <R.001>")));
  // The first and the last day of the period are in it; the days around are not.
  EXPECT_EQ(punches(), 2);
  EXPECT_EQ(corsa.Ult_Dt_R, QStringLiteral("20241130"));

  db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip LIKE '9%'"));
  host().answerMessage(mb::No, QStringLiteral("non contiene una timbratura leggibile"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato acquisito"));
  EXPECT_EQ(importa(percorso), Esito_File::Non_Acquisito);
  EXPECT_EQ(punches(), 0);
  // The file stopped names the line it stopped at.
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral(
                "Il file <R.001> non è stato acquisito: nessuna timbratura del file è stata registrata.\n\r"
                "L'acquisizione si è fermata alla riga < 2>."));
}

TEST_F(Acquisizione, IlCodice99ESueRiduzioni) {
  // Monday 04/11/2024, module 1 from 08:00: entry 08:00:00 "1*", exit 08:00:01 "0*" "104", the real entry.
  EXPECT_EQ(importa(file(QStringLiteral("A.001"), {som("20241104", "081730", "0", "0000000003", "0099")})),
            Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 3);
  QStringList righe;
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900003' "
      "ORDER BY ft_bdgdef_hour"));
  for (; !rs.eof(); rs.moveNext())
    righe << rs.value(0).toDateTime().time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') +
                 rs.text(QStringLiteral("fs_bdgdef_eu")) + QLatin1Char(' ') +
                 rs.text(QStringLiteral("fs_bdgdef_fn"));
  EXPECT_EQ(righe, (QStringList{QStringLiteral("08:00:00 1* 0000"), QStringLiteral("08:00:01 0* 104"),
                                QStringLiteral("08:17:30 1 0000")}));
  // Sunday: module 1 has no entry time, only the real entry.
  corsa = Corsa_Acquisizione();
  EXPECT_EQ(importa(file(QStringLiteral("B.001"), {som("20241103", "091500", "0", "0000000003", "0099")})),
            Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 1);
  // The scheduled second already taken (a typed punch at 08:00:01): only the real entry.
  timbratura(QStringLiteral("900003"), QDate(2024, 11, 5), ora(QStringLiteral("08:00:01")),
             QStringLiteral("0*"));
  corsa = Corsa_Acquisizione();
  EXPECT_EQ(importa(file(QStringLiteral("C.001"), {som("20241105", "081000", "0", "0000000003", "0099")})),
            Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 1);
  // An entry at the scheduled time itself: no added pair, no clash.
  corsa = Corsa_Acquisizione();
  EXPECT_EQ(importa(file(QStringLiteral("D.001"), {som("20241106", "080000", "0", "0000000003", "0099")})),
            Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 1);
  EXPECT_TRUE(host().messages().empty());
}

// A day's punches are read once: a stored punch of another date part, and one the same file wrote
// after the day was read, are both found at their time of day.
TEST_F(Acquisizione, LeTimbratureGiaPresentiSiTrovanoDopoLaPrimaLettura) {
  timbratura(QStringLiteral("900001"), QDate(2024, 11, 4),
             ora(QStringLiteral("15:00:00"), QDate(1899, 12, 30)), QStringLiteral("0*"));
  const QString stored = QStringLiteral(
      "La timbratura tipo <U> del <2024-11-04> ora <15:00:00> di <ROSSI MARIO> è già presente in archivio;");
  const QString fileStesso = QStringLiteral(
      "La timbratura tipo <E> del <2024-11-04> ora <08:00:00> di <ROSSI MARIO> è già presente in archivio;");
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Yes; });
  EXPECT_EQ(importa(file(QStringLiteral("G.001"), {som("20241104", "080000", "0", "0000000001"),
                                                   som("20241104", "150000", "1", "0000000001"),
                                                   som("20241104", "080000", "0", "0000000001"),
                                                   som("20241105", "080000", "0", "0000000001")})),
            Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 2);
  QStringList testi;
  for (const support::ScriptedHost::Message& m : host().messages())
    testi << m.text.section(shell::ACapo, 0, 0);
  EXPECT_EQ(testi, (QStringList{stored, fileStesso}));
}

// A stored time as the database keeps it, written by whatever program: a text of any date part,
// with or without its thousandths, is found at its time of day; a number is no time and clashes
// with nothing at 15:00.
TEST_F(Acquisizione, UnOrarioMemorizzatoSiLeggeComeLoTieneIlDataBase) {
  const struct {
    const char* memorizzato;  // SQL literal
    bool presente;
  } casi[] = {
      {"'1899-12-30 15:00:00'", true},
      {"'2024-11-04 15:00:00'", true},
      {"'1900-01-01 15:00:00.000'", true},
      {"'1899-12-30 15:00:01'", false},
      {"0.625", false},
  };
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Yes; });
  for (const auto& c : casi) {
    SCOPED_TRACE(c.memorizzato);
    db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef"));
    QSqlQuery q(db().database());
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES ('900001', '2024-11-04', %1, '0*', '0000')")
                   .arg(QLatin1String(c.memorizzato))))
        << q.lastError().text().toStdString();
    const std::size_t prima = host().messages().size();
    corsa = Corsa_Acquisizione();
    EXPECT_EQ(importa(file(QStringLiteral("H.001"), {som("20241104", "150000", "1", "0000000001")})),
              Esito_File::Acquisito);
    EXPECT_EQ(corsa.N_Ril, c.presente ? 0 : 1);
    QStringList testi;
    for (std::size_t i = prima; i < host().messages().size(); ++i)
      if (const QString& t = host().messages()[i].text;
          t.contains(QStringLiteral("già presente in archivio")))
        testi << t.section(shell::ACapo, 0, 0);
    EXPECT_EQ(testi, c.presente ? QStringList{QStringLiteral("La timbratura tipo <U> del <2024-11-04> ora "
                                                             "<15:00:00> di <ROSSI MARIO> è già presente in "
                                                             "archivio;")}
                                : QStringList{});
  }
}

TEST_F(Acquisizione, UnErroreDelDataBaseNonLasciaNullaDelFile) {
  QSqlQuery q(db().database());
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON tb_peo_bdgdef WHEN NEW.fs_bdgdef_dip = "
                            "'900002' BEGIN SELECT RAISE(ABORT, 'bloccata'); END")))
      << q.lastError().text().toStdString();
  const QString percorso =
      file(QStringLiteral("E.001"), {som("20241104", "080000", "0", "0000000001", "0000", "nota"),
                                     som("20241104", "081000", "0", "0000000002")});
  host().answerMessage(mb::Ok, QStringLiteral("Scrive_su_tb_peo_bdgdef_da_Acquisizione"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato acquisito"));
  EXPECT_EQ(importa(percorso), Esito_File::Non_Acquisito);
  EXPECT_EQ(punches(), 0);
  EXPECT_EQ(notes(), 0);
  EXPECT_EQ(corsa.N_Ril, 0);
  EXPECT_EQ(corsa.Ult_Dt_R, QString());
}

TEST_F(Acquisizione, FileVuotiENomi) {
  EXPECT_EQ(importa(file(QStringLiteral("V.001"), {})), Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 0);
  // The messages name the file's full name, as this machine writes it.
  const QString vuoto = cartella(QStringLiteral("file")) + QStringLiteral("/N.001");
  scrivi(vuoto);
  const QString nativo = QDir::toNativeSeparators(vuoto);
  host().answerMessage(
      mb::Ok, QStringLiteral("Il file <") + nativo + QStringLiteral("> è vuoto. Impossibile proseguire"));
  EXPECT_FALSE(Verifica_Esistenza_file(ambiente(), QStringLiteral("T"), vuoto));
  const QString unaRigaVuota = file(QStringLiteral("V.001"), {});
  host().answerMessage(mb::Ok, QStringLiteral("Il file <") + QDir::toNativeSeparators(unaRigaVuota) +
                                   QStringLiteral("> è vuoto. Impossibile proseguire"));
  EXPECT_FALSE(Verifica_Esistenza_file(ambiente(), QStringLiteral("T"), unaRigaVuota));
  host().answerMessage(
      mb::Ok, QStringLiteral("Non esiste il file ") + nativo + QStringLiteral("x. Impossibile proseguire"));
  EXPECT_FALSE(Verifica_Esistenza_file(ambiente(), QStringLiteral("T"), vuoto + QStringLiteral("x")));
  EXPECT_TRUE(Verifica_Esistenza_file(ambiente(), QStringLiteral("T"),
                                      file(QStringLiteral("P.001"), {QStringLiteral("x")})));
  EXPECT_EQ(Nome_Rinominato(QStringLiteral("TIMB.001"), QStringLiteral("20241130")),
            QStringLiteral("TIMB_20241130.001"));
  EXPECT_EQ(Nome_Rinominato(QStringLiteral("TIMB"), QStringLiteral("20241130")),
            QStringLiteral("TIMB_20241130"));
  EXPECT_EQ(Nome_Rinominato(QStringLiteral("a.b.c"), QStringLiteral("20241130")),
            QStringLiteral("a_20241130.b.c"));
}

// A disk that refuses the reading: the person is told in this check's words and may try again;
// giving up leaves the file unchecked.
TEST_F(Acquisizione, IlDiscoCheNonRispondeNellaVerificaDelFile) {
  const QString percorso = file(QStringLiteral("D.001"), {QStringLiteral("x")});
  const std::pair<long, QString> casi[] = {
      {platform::codici::PercorsoNonTrovato, QStringLiteral("Inserire il disco nell' unità A")},
      {platform::codici::PermessoNegato,
       QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione")},
      {platform::codici::DiscoPieno, QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")},
  };
  for (const auto& [numero, testo] : casi) {
    int letture = 0;
    const auto leggi = [&, numero = numero](const QString& p) {
      if (++letture == 1) throw platform::Errore(numero, p);
      return platform::text::readLines(p);
    };
    host().answerMessage(mb::Retry, testo);
    EXPECT_TRUE(Verifica_Esistenza_file(ambiente(), QStringLiteral("T"), percorso, leggi)) << numero;
    EXPECT_EQ(letture, 2);
    ASSERT_FALSE(host().messages().empty());
    EXPECT_EQ(host().messages().back().text, testo);
    EXPECT_EQ(host().messages().back().style, mb::RetryCancel | mb::Information);
    EXPECT_EQ(host().messages().back().title, QStringLiteral("T"));
  }
  host().answerMessage(mb::Cancel, QStringLiteral("Inserire il disco nell' unità A"));
  EXPECT_FALSE(
      Verifica_Esistenza_file(ambiente(), QStringLiteral("T"), percorso, [](const QString& p) -> QStringList {
        throw platform::Errore(platform::codici::PercorsoNonTrovato, p);
      }));
}

TEST_F(Acquisizione, UltimaAcquisizione) {
  EXPECT_TRUE(Scrivi_Ultima_Acquisizione(ambiente(), QStringLiteral("20241130"), QStringLiteral("900001")));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_ult_dip FROM tb_peo_parm_brondal")).toString(),
            QStringLiteral("900001"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_parm_ult_dt FROM tb_peo_parm_brondal")).toDate(),
            QDate(2024, 11, 30));
  db().execute(QStringLiteral("DELETE FROM tb_peo_parm_brondal"));
  EXPECT_FALSE(Scrivi_Ultima_Acquisizione(ambiente(), QStringLiteral("20241130"), QStringLiteral("900001")));
}

// Another workstation holds the database past the wait and the person gives up: the file ends as a
// stopped one, nothing of it kept and its end told, and the run goes on to its own end.
TEST_F(Acquisizione, UnFileFermatoAlBloccoFinisceComeInterrotto) {
  contesto.Rilevatore = Rilevatore_Zucchetti;
  const QString percorso =
      file(QStringLiteral("ZUC.BLOCCO"), {QStringLiteral("0010000004711100000411240730")});
  platform::db::ConnectionSettings breve;
  breve.sqliteFile = prova.fileDatabase();
  breve.lockWaitMs = 100;
  db().open(breve);
  const QByteArray prima = dump();
  platform::db::Connessione altra;
  altra.open(breve);
  std::optional<platform::db::TransactionScope> blocco;
  blocco.emplace(altra);
  host().answerMessage(mb::Cancel, platform::db::databaseInUseText());
  host().answerMessage(mb::Ok, QStringLiteral("Acquisizione interrotta"));
  EXPECT_EQ(importa(percorso), Esito_File::Interrotto);
  EXPECT_EQ(host().messages().back().text, Testo_File_Interrotto(QStringLiteral("ZUC.BLOCCO"), 1));
  EXPECT_EQ(host().messages().back().title, contesto.Titolo);
  EXPECT_EQ(corsa.N_Ril, 0);
  EXPECT_FALSE(db().inTransaction());
  host().answerMessage(mb::Cancel, platform::db::databaseInUseText());
  EXPECT_FALSE(Scrivi_Ultima_Acquisizione(ambiente(), QStringLiteral("20241130"), QStringLiteral("900001")));
  blocco.reset();
  EXPECT_EQ(dump(), prima);
}

// A file is long work that tells how far it is: stopped by the person, nothing of it is kept and
// the line it stopped at is named; not stopped, the same file is acquired whole.
TEST_F(Acquisizione, UnFileInterrottoNonLasciaNulla) {
  contesto.Rilevatore = Rilevatore_Zucchetti;
  QStringList righe;
  for (int i = 0; i < 1200; ++i)
    righe << QStringLiteral("0010000004711") + QStringLiteral("10000") +
                 QStringLiteral("%1").arg(4 + i / 600, 2, 10, QLatin1Char('0')) + QStringLiteral("1124") +
                 QStringLiteral("%1").arg(7 + (i / 60) % 10, 2, 10, QLatin1Char('0')) +
                 QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0'));
  const QString percorso = file(QStringLiteral("ZUC.LUNGO"), righe);
  const QByteArray prima = dump();
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  // The reading tells lines 1, 501 and 1001.
  host().stopWorkAtProgress(2);
  const std::size_t da = host().messages().size();
  EXPECT_EQ(importa(percorso), Esito_File::Interrotto);
  EXPECT_EQ(dump(), prima);
  EXPECT_EQ(corsa.N_Ril, 0);
  EXPECT_FALSE(db().inTransaction());
  ASSERT_EQ(host().messages().size(), da + 1);
  EXPECT_EQ(host().messages().back().text, Testo_File_Interrotto(QStringLiteral("ZUC.LUNGO"), 501));
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("riga < 501> del file <ZUC.LUNGO>")));

  EXPECT_EQ(importa(percorso), Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 1200);
  EXPECT_EQ(punches(), 1200);
}

// A file larger than the reading's block of a megabyte is read a line at a time: the punches of the
// period around the block's end, one of them across it, are all stored, each at its own time.
TEST_F(Acquisizione, UnFilePiuGrandeDiUnBloccoSiLeggeRigaPerRiga) {
  contesto.Rilevatore = Rilevatore_Zucchetti;
  constexpr int kRighe = 36000;
  constexpr int kACavallo = (1 << 20) / 30;  // 30 bytes a line: the one across the first megabyte
  QByteArray righe;
  righe.reserve(kRighe * 30);
  for (int i = 0; i < kRighe; ++i) {
    const int dal = i - kACavallo + 3;
    const bool nelPeriodo = dal >= 0 && dal < 7;
    righe +=
        "00100000047111"
        "0000" +
        QByteArray(nelPeriodo ? "041124" : "311024") + "07" +
        (nelPeriodo ? QByteArray::number(10 + dal) : QByteArray("00")) + "\r\n";
  }
  const QString percorso = cartella(QStringLiteral("file")) + QStringLiteral("/ZUC.GRANDE");
  scrivi(percorso, righe);
  ASSERT_GT(righe.size(), 1 << 20);
  const std::size_t da = host().work().size();
  EXPECT_EQ(importa(percorso), Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, 7);
  EXPECT_EQ(
      conta(QStringLiteral("SELECT COUNT(DISTINCT ft_bdgdef_hour) FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = "
                           "'900004' AND fd_bdgdef_day = ?"),
            {QDate(2024, 11, 4)}),
      7);
  // The progress tells how far in the file the reading is, never beyond its end.
  const support::ScriptedHost::WorkEvent* ultimo = host().lastProgress(da);
  ASSERT_NE(ultimo, nullptr);
  EXPECT_GT(ultimo->value, 0);
  EXPECT_LE(ultimo->value, ultimo->maximum);
}

// Punches written some hundreds at a time: one that fails in the middle of a large file is told as
// it always was, naming the line it stopped at, and nothing of the file is kept.
TEST_F(Acquisizione, UnErroreInMezzoAlFileNominaLaSuaRiga) {
  QSqlQuery q(db().database());
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE INSERT ON tb_peo_bdgdef WHEN NEW.fs_bdgdef_dip = "
                            "'900002' BEGIN SELECT RAISE(ABORT, 'bloccata'); END")))
      << q.lastError().text().toStdString();
  QStringList righe;
  for (int n = 0; n < 450; ++n)
    righe << som("20241104",
                 QTime(6, 0).addSecs(60 * n).toString(QStringLiteral("HHmmss")).toLatin1().constData(), "0",
                 n == 300 ? "0000000002" : "0000000001");
  host().answerMessage(mb::Ok, QStringLiteral("Scrive_su_tb_peo_bdgdef_da_Acquisizione"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato acquisito"));
  EXPECT_EQ(importa(file(QStringLiteral("M.001"), righe)), Esito_File::Non_Acquisito);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_TRUE(host().messages().front().text.contains(QStringLiteral("bloccata")))
      << host().messages().front().text.toStdString();
  EXPECT_EQ(host().messages().back().text, Testo_File_Non_Acquisito(QStringLiteral("M.001"), 301));
  EXPECT_EQ(punches(), 0);
  EXPECT_EQ(corsa.N_Ril, 0);
}

// A file of many lines updates the status panel as its progress moves, not twice a line: the panel
// shows the line a question is on when it is asked, and the last line at the file's end.
TEST_F(Acquisizione, IlPannelloDiStatoSegueLAvanzamentoNonOgniRiga) {
  // One badge, a punch a minute from the 4th of November on; an unknown badge in the middle.
  constexpr int kQuante = 2400;
  QStringList righe;
  for (int n = 0; n < kQuante; ++n) {
    const QString giorno = QStringLiteral("2024110") + QString::number(4 + n / 1440);
    const QString orario = QTime(0, 0).addSecs(60 * (n % 1440)).toString(QStringLiteral("HHmmss"));
    righe << som(giorno.toLatin1().constData(), orario.toLatin1().constData(), n % 2 == 0 ? "0" : "1",
                 "0000000001");
  }
  righe.insert(1500, som("20241105", "120030", "0", "0000000099"));
  QStringList stati;
  contesto.Stato = [&stati](const QString& testo) { stati << testo; };
  QString allaDomanda;
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    allaDomanda = stati.isEmpty() ? QString() : stati.back();
    return m.text.contains(QStringLiteral("<tb_cnl_dip>")) ? mb::Yes : mb::No;
  });
  EXPECT_EQ(importa(file(QStringLiteral("S.001"), righe)), Esito_File::Acquisito);
  EXPECT_EQ(corsa.N_Ril, kQuante);
  EXPECT_EQ(allaDomanda, QStringLiteral("Acquisizione Timbrature in Corso da file <S.001> Data <20241105>"));
  ASSERT_FALSE(stati.isEmpty());
  EXPECT_EQ(stati.back(), QStringLiteral("Acquisizione Timbrature in Corso da file <S.001> Data <2024-11-05> "
                                         "Dip <900001> Ora <15:59:00>"));
  // At most one a progress step, the question's and the last: never one a line.
  EXPECT_LE(stati.size(), (kQuante + 1) / 500 + 3) << stati.size();
}

}  // namespace prova_timbrature
