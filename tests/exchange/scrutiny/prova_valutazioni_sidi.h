/*
 * Runs the SIDI evaluations export on a school built for it and keeps what the run leaves behind.
 * SetUp fills the tables and the selection; a test may adjust either before calling esporta, which
 * reads them at that moment. The answers of rispostePerLaScuola must be queued before that call.
 * The outcome is returned, the file ends up at finale and the progress texts gather in pannello,
 * while attesoSidi and contenuto serve to compare the file with a stored one.
 */
#pragma once

// The final evaluations export on the small demo database: a school of its own with the students
// SIDI refuses and three it takes, and the answers a whole run asks for.

#include "exchange/file_scambio.h"
#include "exchange/scrutiny/valutazioni_sidi.h"
#include "output/riprova_disco.h"
#include "prova_scrutini.h"

#include <QDir>
#include <QFile>

namespace prova_scrutini {

namespace mb = platform::mb;
using exchange::scrutiny::Esito_Sidi;
using exchange::scrutiny::Selezione_Sidi;

inline QString attesoSidi(const QString& caso) {
  return QStringLiteral(BRONDAL_TEST_DATA "/sidi_valutazioni/") + caso + QStringLiteral("/expected");
}

// The marker tells a file that cannot be opened from an empty one, so a comparison with an empty
// expected file does not pass by accident.
inline QByteArray contenuto(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// A school of its own, year 2030/2031, fraction "F3" with SIDI id 3: the students of the cases
// SIDI refuses, and three it takes.
class ProvaValutazioniSidi : public ProvaScrutini {
 protected:
  void SetUp() override {
    // ZS02 has no ministerial address, which is what gets ERMINI discarded.
    esegui(QStringLiteral("INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc, fs_cso_ind_min) VALUES "
                          "('ZS01', 'LICEO', 'LI01'), ('ZS02', 'SENZA INDIRIZZO', NULL)"));
    // Z3 does have a translation, but to code 3, which the export does not admit; DANTI carries
    // it. The other codes belong to students who are not refused for their outcome.
    esegui(QStringLiteral("INSERT INTO tb_alu_tra_esiti (COD_ESI_VOV, COD_ESI_SID) VALUES ('Z1', '1'), "
                          "('Z2', '2'), ('Z11', '11'), ('Z3', '3')"));
    // The descriptions hold awkward values: blanks around ITALIANO, a bar inside STORIA | GEO and
    // a Null type for ZNUL, which raises a warning of its own.
    esegui(QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_tm) VALUES "
                          "('ZITA', ' ITALIANO ', '0'), ('ZMAT', 'MATEMATICA', '2'), ('ZNUL', 'ARTE', NULL), "
                          "('ZREL', 'RELIGIONE', '1'), ('ZSTO', 'STORIA | GEO', '0'), ('ZNOT', 'LATINO', '0')"));
    // ZNOT is left without a translation. No mark is given in it here, so a test of that case adds
    // one with voto.
    esegui(QStringLiteral("INSERT INTO tb_alu_tra_mat (COD_MAT_VOV, COD_MAT_SID) VALUES ('ZITA', 'S_ITA'), "
                          "('ZMAT', 'S_MAT'), ('ZNUL', 'S_ART'), ('ZREL', 'S_REL'), ('ZSTO', 'S_STO')"));
    struct Alunno {
      const char* id;
      const char* cognome;
      const char* nome;
      // A QVariant, so that an empty one is stored as Null: CORSI has no SIDI id and counts as not
      // synchronised.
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
    // Nearly every row differs from the first in the one thing its case needs: DANTI has outcome
    // Z3, ERMINI course ZS02, FANTI no outcome, HOLM the active flag at 0. GALLI appears twice, in
    // year 3 and again in year 4 of another class, for the case of more than one curriculum in the
    // same year.
    const Curricolo curricoli[] = {
        {"09000001", "0001", "0091", "ZS01", 3, "1", "Z1"},  {"09000002", "0001", "0091", "ZS01", 3, "1", "Z11"},
        {"09000003", "0001", "0091", "ZS01", 3, "1", "Z1"},  {"09000004", "0001", "0091", "ZS01", 3, "1", "Z3"},
        {"09000005", "0001", "0091", "ZS02", 3, "1", "Z1"},  {"09000006", "0001", "0091", "ZS01", 3, "1", {}},
        {"09000007", "0001", "0091", "ZS01", 3, "1", "Z2"},  {"09000008", "0001", "0091", "ZS01", 3, "0", "Z1"},
        {"09000009", "0001", "0091", "ZS01", 3, "1", "Z1"},  {"09000007", "0002", "0092", "ZS01", 4, "1", "Z2"},
    };
    // School, school year and section are the same for all the rows and stand in the statement;
    // only what tells the cases apart is bound.
    for (const Curricolo& c : curricoli)
      esegui(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, "
                            "fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_flg_act, "
                            "fs_sit_esfin_id, fi_sit_val_as) VALUES (?, ?, '0009', '2030', ?, ?, ?, 'A', ?, ?, 1)"),
             {c.alunno, c.progr, c.classe, c.corso, c.anno, c.attivo, c.esito});
    // ALFANI covers the kinds of mark and of hours: a figure, a starred figure, a letter code and
    // 0, with hours present, Null and zero.
    voto("09000001", "ZITA", "7", 3);
    voto("09000001", "ZMAT", "10", {});
    voto("09000001", "ZNUL", "6*", 0);
    voto("09000001", "ZREL", "BUON", 0);
    voto("09000001", "ZSTO", "0", 2);
    // Same student and subject as the first row, so a query that forgot the fraction would bring
    // in the 5 or its 9 hours.
    voto("09000001", "ZITA", "5", 9, "F1");  // another fraction
    voto("09000002", "ZITA", "6", 5);
    // IRTI gets no mark at all, and is discarded for that reason.
    voto("09000007", "ZITA", "8", 1);
    s.idScuola = QStringLiteral("0009");
    s.idFrazione = QStringLiteral("F3");
    s.codFrazioneSidi = QStringLiteral("3");
    s.codMec = QStringLiteral("PGPS00900X");
    s.anno1 = QStringLiteral("2030");
    s.anno2 = QStringLiteral("2031");
    // Years 3 and 4 are those of the curricula above; the three remaining places stay empty.
    s.anniCorso = {QStringLiteral("3"), QStringLiteral("4"), QString(), QString(), QString()};
    finale = QDir(prova.cartella()).filePath(QStringLiteral("SIDI.txt"));
  }

  // Adds one final mark for the school and year of the fixture. Empty hours are stored as Null,
  // which is distinct from 0.
  void voto(const char* alunno, const char* materia, const char* voto, const QVariant& ore,
            const char* frazione = "F3") {
    // The fraction is bound second, following the columns and not the order of the parameters.
    esegui(QStringLiteral("INSERT INTO tb_alu_vad (fs_vad_sc_id, fs_vad_as, fs_vad_alu_id, fs_vad_ft_id, "
                          "fs_vad_mat_id, fs_vad_vt_4_id, fi_vad_ass_h) VALUES ('0009', '2030', ?, ?, ?, ?, ?)"),
           {alunno, frazione, materia, voto, ore});
  }

  // The run as the window makes it: the file put in place when the loop ends, unless given up.
  Esito_Sidi esporta() {
    exchange::File_Scambio file(host(), QStringLiteral("EXPORT VALUTAZIONI ALUNNI"), output::Testi_Disco{}, finale);
    // The progress texts are appended and never cleared here, so a second run in the same test
    // adds to those of the first.
    const Esito_Sidi e = exchange::scrutiny::Esamina_Record(ambiente(), s, file, [this](const QString& t) { pannello << t; });
    if (!e.annullato) file.chiudi();
    return e;
  }

  // The answers of the whole school, in the order of the questions.
  void rispostePerLaScuola() {
    // The sequence follows the run: first class 0091 by course and surname, then the rest. HOLM
    // has no entry, since his curriculum is not active and raises no question. A change to the
    // students or to their order means changing this list too.
    host().answerMessage(mb::Ok, QStringLiteral("Si è verificato un errore sul campo  13 della Sub Export_Valutazioni"));
    host().answerMessage(mb::Ok, QStringLiteral("Attenzione, la materia <ZNUL> dello Studente <ALFANI ADA> non ha il "
                                                "tipo materia su Voved: viene trattata come materia ordinaria."));
    // Yes goes on to the next student; the answers here never give up the run, so the file is put
    // in place at the end.
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, lo studente <CORSI CARLO> non risulta Sincronizzato e "
                                                 "pertanto verrà scartato.\n\rProsegui con lo studente successivo ?"));
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, il Codice Esito Finale <Z3> associato allo Studente "
                                                 "<DANTI DARIO> risulta trascodificato con il codice <3> di Sidi (non "
                                                 "ammesso) e pertanto verrà scartato.\n\rProsegui con lo Studente "
                                                 "successivo ?"));
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, allo studente <FANTI FABIO> non risulta abbinato un "
                                                 "Esito Finale e pertanto verrà scartato."));
    // Ok and not Yes: the lack of marks is only announced, with no choice to make.
    host().answerMessage(mb::Ok, QStringLiteral("Attenzione, Lo studente <IRTI IVO> non ha i voti in linea per la "
                                                "Frazione temporale scelta e pertanto verrà scartato"));
    // The course ZS02 comes after ZS01 in the class.
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, al Corso di Studio <ZS02> associato allo Studente "
                                                 "<ERMINI ELIA> non risulta abbinato <L'Indirizzo Ministeriale> e "
                                                 "pertanto verrà scartato."));
    // GALLI comes last because his second curriculum is in class 0092, after all those of 0091.
    // The year in the text is anno1 and anno2 joined by a slash.
    host().answerMessage(mb::Yes, QStringLiteral("Attenzione, lo Studente <GALLI GINO> ha più di un curricolo "
                                                 "nell'a.s. <2030/2031>. Controllare!!!; i successivi al primo "
                                                 "vengono Scartati.\n\rProsegui con lo Studente successivo ?"));
  }

  Selezione_Sidi s;
  QString finale;
  QStringList pannello;
};

}  // namespace prova_scrutini
