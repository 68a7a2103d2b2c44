#include "exchange/scrutiny/valutazioni_sidi.h"

#include "exchange/file_scambio.h"
#include "output/riprova_disco.h"
#include "prova_scrutini.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace exchange::scrutiny;
namespace mb = platform::mb;

QString attesoSidi(const QString& caso) {
  return QStringLiteral(BRONDAL_TEST_DATA "/sidi_valutazioni/") + caso + QStringLiteral("/expected");
}

QByteArray contenuto(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// A school of its own, year 2030/2031, fraction "F3" with SIDI id 3: the students of the cases
// SIDI refuses, and three it takes.
class ValutazioniSidi : public prova_scrutini::ProvaScrutini {
 protected:
  void SetUp() override {
    esegui(QStringLiteral("INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc, fs_cso_ind_min) VALUES "
                          "('ZS01', 'LICEO', 'LI01'), ('ZS02', 'SENZA INDIRIZZO', NULL)"));
    esegui(QStringLiteral("INSERT INTO tb_alu_tra_esiti (COD_ESI_VOV, COD_ESI_SID) VALUES ('Z1', '1'), "
                          "('Z2', '2'), ('Z11', '11'), ('Z3', '3')"));
    esegui(QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_tm) VALUES "
                          "('ZITA', ' ITALIANO ', '0'), ('ZMAT', 'MATEMATICA', '2'), ('ZNUL', 'ARTE', NULL), "
                          "('ZREL', 'RELIGIONE', '1'), ('ZSTO', 'STORIA | GEO', '0'), ('ZNOT', 'LATINO', '0')"));
    esegui(QStringLiteral("INSERT INTO tb_alu_tra_mat (COD_MAT_VOV, COD_MAT_SID) VALUES ('ZITA', 'S_ITA'), "
                          "('ZMAT', 'S_MAT'), ('ZNUL', 'S_ART'), ('ZREL', 'S_REL'), ('ZSTO', 'S_STO')"));
    struct Alunno {
      const char* id;
      const char* cognome;
      const char* nome;
      QVariant sidi;
    };
    const Alunno alunni[] = {{"09000001", "ALFANI", "ADA", 1001},   {"09000002", "BRUNI", "BIANCA", 1002},
                             {"09000003", "CORSI", "CARLO", {}},    {"09000004", "DANTI", "DARIO", 1004},
                             {"09000005", "ERMINI", "ELIA", 1005},  {"09000006", "FANTI", "FABIO", 1006},
                             {"09000007", "GALLI", "GINO", 1007},   {"09000008", "HOLM", "HANS", 1008},
                             {"09000009", "IRTI", "IVO", 1009}};
    for (const Alunno& a : alunni)
      esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cogn, fs_alu_nome, fdc_alu_cod_m_sidi) "
                            "VALUES (?, ?, ?, ?)"),
             {a.id, a.cognome, a.nome, a.sidi});
    struct Curricolo {
      const char* alunno;
      const char* progr;
      const char* classe;
      QVariant corso;
      QVariant anno;
      const char* attivo;
      QVariant esito;
    };
    const Curricolo curricoli[] = {
        {"09000001", "0001", "0091", "ZS01", 3, "1", "Z1"},  {"09000002", "0001", "0091", "ZS01", 3, "1", "Z11"},
        {"09000003", "0001", "0091", "ZS01", 3, "1", "Z1"},  {"09000004", "0001", "0091", "ZS01", 3, "1", "Z3"},
        {"09000005", "0001", "0091", "ZS02", 3, "1", "Z1"},  {"09000006", "0001", "0091", "ZS01", 3, "1", {}},
        {"09000007", "0001", "0091", "ZS01", 3, "1", "Z2"},  {"09000008", "0001", "0091", "ZS01", 3, "0", "Z1"},
        {"09000009", "0001", "0091", "ZS01", 3, "1", "Z1"},  {"09000007", "0002", "0092", "ZS01", 4, "1", "Z2"},
    };
    for (const Curricolo& c : curricoli)
      esegui(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, "
                            "fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_flg_act, "
                            "fs_sit_esfin_id, fi_sit_val_as) VALUES (?, ?, '0009', '2030', ?, ?, ?, 'A', ?, ?, 1)"),
             {c.alunno, c.progr, c.classe, c.corso, c.anno, c.attivo, c.esito});
    voto("09000001", "ZITA", "7", 3);
    voto("09000001", "ZMAT", "10", {});
    voto("09000001", "ZNUL", "6*", 0);
    voto("09000001", "ZREL", "BUON", 0);
    voto("09000001", "ZSTO", "0", 2);
    voto("09000001", "ZITA", "5", 9, "F1");  // another fraction
    voto("09000002", "ZITA", "6", 5);
    voto("09000007", "ZITA", "8", 1);
    s.idScuola = QStringLiteral("0009");
    s.idFrazione = QStringLiteral("F3");
    s.codFrazioneSidi = QStringLiteral("3");
    s.codMec = QStringLiteral("PGPS00900X");
    s.anno1 = QStringLiteral("2030");
    s.anno2 = QStringLiteral("2031");
    s.anniCorso = {QStringLiteral("3"), QStringLiteral("4"), QString(), QString(), QString()};
    finale = QDir(prova.cartella()).filePath(QStringLiteral("SIDI.txt"));
  }

  void voto(const char* alunno, const char* materia, const char* voto, const QVariant& ore,
            const char* frazione = "F3") {
    esegui(QStringLiteral("INSERT INTO tb_alu_vad (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, "
                          "fs_vad_mat_id, fs_vad_vt_4_id, fi_vad_ass_h) VALUES ('0009', '2030', ?, ?, ?, ?, ?)"),
           {alunno, frazione, materia, voto, ore});
  }

  // The run as the window makes it: the file put in place when the loop ends, unless given up.
  Esito_Sidi esporta() {
    exchange::File_Scambio file(host(), QStringLiteral("EXPORT VALUTAZIONI ALUNNI"), output::Testi_Disco{}, finale);
    const Esito_Sidi e = Esamina_Record(ambiente(), s, file, [this](const QString& t) { pannello << t; });
    if (!e.annullato) file.chiudi();
    return e;
  }

  // The answers of the whole school, in the order of the questions.
  void rispostePerLaScuola() {
    host().answerMessage(mb::Ok, QStringLiteral("Si è verificato un errore sul campo  13 della Sub Export_Valutazioni"));
    host().answerMessage(mb::Ok, QStringLiteral("Attenzione, la materia <ZNUL> dello Studente <ALFANI ADA> non ha il "
                                                "tipo materia su Voved: viene trattata come materia ordinaria."));
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, lo studente <CORSI CARLO> non risulta Sincronizzato e "
                                                 "pertanto verrà scartato.\n\rProsegui con lo studente successivo ?"));
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, il Codice Esito Finale <Z3> associato allo Studente "
                                                 "<DANTI DARIO> risulta trascodificato con il codice <3> di Sidi (non "
                                                 "ammesso) e pertanto verrà scartato.\n\rProsegui con lo Studente "
                                                 "successivo ?"));
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, allo studente <FANTI FABIO> non risulta abbinato un "
                                                 "Esito Finale e pertanto verrà scartato."));
    host().answerMessage(mb::Ok, QStringLiteral("Attenzione, Lo studente <IRTI IVO> non ha i voti in linea per la "
                                                "Frazione temporale scelta e pertanto verrà scartato"));
    // The course ZS02 comes after ZS01 in the class.
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, al Corso di Studio <ZS02> associato allo Studente "
                                                 "<ERMINI ELIA> non risulta abbinato <L'Indirizzo Ministeriale> e "
                                                 "pertanto verrà scartato."));
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, lo Studente <GALLI GINO> ha più di un curricolo "
                                                 "nell'a.s. <2030/2031>. Controllare!!!; i successivi al primo "
                                                 "vengono Scartati.\n\rProsegui con lo Studente successivo ?"));
  }

  Selezione_Sidi s;
  QString finale;
  QStringList pannello;
};

TEST_F(ValutazioniSidi, LaScuolaIntera) {
  rispostePerLaScuola();
  const Esito_Sidi e = esporta();
  EXPECT_FALSE(e.annullato);
  // Counted when handed over: IRTI without votes too.
  EXPECT_EQ(e.PrRiga, 4);
  EXPECT_EQ(contenuto(finale), contenuto(attesoSidi(QStringLiteral("scuola"))));
  EXPECT_FALSE(QFile::exists(finale + QStringLiteral(".tmp")));
  EXPECT_EQ(pannello.first(), QStringLiteral("Alunno in Esame: ALFANI ADA"));
  EXPECT_FALSE(pannello.contains(QStringLiteral("Alunno in Esame: HOLM HANS")));
}

TEST_F(ValutazioniSidi, OgniRigaComeSidiLaVuole) {
  rispostePerLaScuola();
  esporta();
  const QByteArray dati = contenuto(finale);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  QSet<QString> coppie;
  const QList<QByteArray> righe = dati.left(dati.size() - 1).split('\n');
  for (QByteArray riga : righe) {
    ASSERT_TRUE(riga.endsWith("|\r")) << riga.constData();
    riga.chop(1);
    EXPECT_EQ(riga.count('|'), 13) << riga.constData();
    const QList<QByteArray> campi = riga.split('|');
    const QString esito = QString::fromLatin1(campi.at(7));
    EXPECT_TRUE(Esito_Sidi_Ammesso(esito));
    if (esito != QLatin1String("1") && esito != QLatin1String("2"))
      for (int i = 8; i < 12; ++i) EXPECT_TRUE(campi.at(i).isEmpty()) << riga.constData();
    else
      EXPECT_TRUE(QStringList({"NON CLASSIFICATO", "UNO", "DUE", "TRE", "QUATTRO", "CINQUE", "SEI", "SETTE", "OTTO",
                               "NOVE", "DIECI", "ESONERO"})
                      .contains(QString::fromLatin1(campi.at(11))));
    const QString coppia = QString::fromLatin1(campi.at(3) + '/' + campi.at(9));
    if (!campi.at(9).isEmpty()) {
      EXPECT_FALSE(coppie.contains(coppia)) << riga.constData();
      coppie.insert(coppia);
    }
  }
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), finale});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0);
}

TEST_F(ValutazioniSidi, ScuolaMediaEUnaClasse) {
  s.codMec = QStringLiteral("PGMM00900X");
  s.idClasse = QStringLiteral("0091");
  s.anniCorso = {};  // ignored with a class
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cso_id = 'ZS01', fs_sit_esfin_id = 'Z1' WHERE fs_sit_sc_id = "
                        "'0009'"));
  esegui(QStringLiteral("UPDATE tb_alu_alunni SET fdc_alu_cod_m_sidi = 1003 WHERE fs_alu_id = '09000003'"));
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002')"));
  esegui(QStringLiteral("UPDATE tb_alu_mat SET fs_mat_flg_tm = '0' WHERE fs_mat_id = 'ZNUL'"));
  const Esito_Sidi e = esporta();
  EXPECT_EQ(e.PrRiga, 2);
  EXPECT_EQ(contenuto(finale), contenuto(attesoSidi(QStringLiteral("media"))));
}

TEST_F(ValutazioniSidi, MateriaNonTrascodificata) {
  voto("09000001", "ZNOT", "7", 1);
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002')"));
  const QString domanda = QStringLiteral(
      "Attenzione, La materia <ZNOT-LATINO> associata allo Studente <ALFANI ADA> non è trascodificata con le "
      "Materie di Sidi e pertanto verrà scartata.\n\rProsegui con la elaborazione ?");
  for (const int risposta : {mb::Yes, mb::No}) {
    host().answerMessage(mb::Ok, QStringLiteral("sul campo  13"));
    host().answerMessage(risposta, domanda);
    if (risposta == mb::Yes) host().answerMessage(mb::Ok, QStringLiteral("non ha il tipo materia"));
    const Esito_Sidi e = esporta();
    // No stops the run: the lines written so far make the file and BRUNI is not reached.
    EXPECT_EQ(e.PrRiga, risposta == mb::Yes ? 2 : 1);
    const QByteArray dati = contenuto(finale);
    EXPECT_FALSE(dati.contains("ZNOT"));
    EXPECT_EQ(dati.count("\r\n"), risposta == mb::Yes ? 5 : 2) << dati.constData();
    EXPECT_EQ(dati.contains("S_STO"), risposta == mb::Yes);
  }
}

TEST_F(ValutazioniSidi, FiltroECognomi) {
  struct Caso {
    const char* da;
    const char* a;
    std::array<QString, 5> anni;
    int esportati;
  };
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cso_id = 'ZS01', fs_sit_esfin_id = 'Z11' WHERE fs_sit_sc_id = "
                        "'0009'"));
  esegui(QStringLiteral("UPDATE tb_alu_alunni SET fdc_alu_cod_m_sidi = 1 WHERE fs_alu_id LIKE '0900000%'"));
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id IN ('09000007', '09000009')"));
  const Caso casi[] = {
      {"B", "D", {"3"}, 3},        // BRUNI, CORSI, DANTI
      {"", "", {"4"}, 0},          // nobody in the fourth year
      {"", "", {}, 0},             // no course year: nobody
      {"ERMINI", "", {"3"}, 2},    // ERMINI, FANTI (HOLM is not active)
      {"", "ALFANI ADA", {"3", "9"}, 1},
  };
  for (const Caso& c : casi) {
    s.cognomeDa = QString::fromLatin1(c.da);
    s.cognomeA = QString::fromLatin1(c.a);
    s.anniCorso = c.anni;
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    EXPECT_EQ(esporta().PrRiga, c.esportati) << c.da << "-" << c.a;
  }
}

TEST_F(ValutazioniSidi, ExportPilotato) {
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002', '09000007')"));
  s.pilotata = true;
  host().answerMessage(mb::No, QStringLiteral("Vuoi Esportare le valutazioni dello studente <ALFANI ADA> ?"));
  host().answerMessage(mb::Yes, QStringLiteral("<BRUNI BIANCA>"));
  host().answerMessage(mb::Cancel, QStringLiteral("<GALLI GINO>"));
  const Esito_Sidi e = esporta();
  EXPECT_EQ(e.PrRiga, 1);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Export Pilotato"));
  EXPECT_EQ(host().messages().front().style, mb::YesNoCancel);
  EXPECT_EQ(contenuto(finale), QByteArray("PGPS00900X|203031|3|1002|3|LI01|1|11|||||5|\r\n"));
}

TEST_F(ValutazioniSidi, UnaScritturaFallitaNonLasciaIlFile) {
  QFile vecchio(finale);
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio\r\n");
  vecchio.close();
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.text.startsWith(QStringLiteral("Disco Pieno")) ? mb::Cancel : mb::Ok;
  });
  support::DiscoPieno disco(100);
  const Esito_Sidi e = esporta();
  disco.libera();
  EXPECT_TRUE(e.annullato);
  EXPECT_TRUE(host().messageTexts().contains(QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")));
  EXPECT_EQ(contenuto(finale), QByteArray("vecchio\r\n"));
  EXPECT_FALSE(QFile::exists(finale + QStringLiteral(".tmp")));
}

TEST(ValutazioniSidiTesti, EsitiAmmessiETestoDelCampo) {
  for (const char* c : {"1", "2", "10", "11", "46"}) EXPECT_TRUE(Esito_Sidi_Ammesso(QString::fromLatin1(c))) << c;
  for (const char* c : {"", "3", "01", "12", " 1"}) EXPECT_FALSE(Esito_Sidi_Ammesso(QString::fromLatin1(c))) << c;
  EXPECT_EQ(Testo_Errore_Campo_Sidi(7, 94, QStringLiteral("Uso non valido di Null")),
            QStringLiteral("Si è verificato un errore sul campo  7 della Sub Export_Valutazioni. L'elaboraz.ne "
                           "riprende dal campo successivo:\n\r94-Uso non valido di Null"));
}

}  // namespace
