/*
 * Runs Sostituisci_Campi against stored rows of tb_alu_sit. A test seeds a row with situazione,
 * opens the recordset Sit on it, passes a value and a field number, and reads the row back through
 * a separate query, so it checks what was stored and not what the recordset holds. Sit is shared
 * between the fixture and the routine: it has to be opened after the row exists, and again before
 * the next call, because the routine leaves it closed. The last test reaches the same routine
 * through the window's print run.
 */
#include "prova_filtro.h"

#include "prints/students/sostituzione.h"

namespace prova_alunni {

namespace {

using prints::students::Sostituisci_Campi;

class SostituzioneCampi : public ProvaFiltro {
 protected:
  // Puts Sit on the student's row of 2024, as the filter leaves it for a substitution.
  void apriSit(const QString& alunno) {
    // The query filters by student only and the lowest school year comes first, so a test must not
    // seed an earlier year for the same student.
    f->Sit = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ? ORDER BY fs_sit_as"), {alunno});
    // A fatal assertion leaves only this helper: the calling test would go on with Sit at its end.
    ASSERT_FALSE(f->Sit.eof());
  }

  QVariant memorizzato(const QString& colonna) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ?"), {Rossi});
    return rs.value(colonna);
  }

  // The whole text is compared, so the odd order of line feed before carriage return has to be
  // kept. 13 with "Tipo non corrispondente" ends in "13-Tipo non corrispondente".
  static QString testoErrore(long numero, const char* descrizione) {
    return QStringLiteral("Si è verificato il seguente errore nella Sub Sostituisci_Campi :\n\r ") +
           QString::number(numero) + QStringLiteral("-") + QString::fromUtf8(descrizione);
  }
};

TEST_F(SostituzioneCampi, OgniNumeroScriveLaSuaColonna) {
  struct Caso {
    int id;
    const char* valore;
    const char* colonna;
    QVariant atteso;
  };
  // Number 17 appears twice because one value fills two columns: "A0130" is split into "A01" and
  // 30. The date of number 18 is read day first, so 03/02/2009 is 3 February.
  const std::vector<Caso> casi = {
      {1, "1", "fs_sit_flg_ass", "1"},
      {2, "1", "fs_sit_flg_gs", "1"},
      {3, "1", "fs_sit_flg_me", "1"},
      {4, "1", "fs_sit_flg_dme", "1"},
      {5, "1", "fs_sit_pre_scu", "1"},
      {6, "1", "fs_sit_post_scu", "1"},
      {7, "A", "fs_sit_gruppo", "A"},
      {8, "12", "fs_sit_mtra1_id", "12"},
      {9, "INF", "fs_sit_att1", "INF"},
      {16, "MUS", "fs_sit_att8", "MUS"},
      {17, "A0130", "fs_sit_ose_id", "A01"},
      {17, "A0130", "fi_sit_ore_set", 30},
      {18, "03/02/2009", "fd_sit_dt_in_fr", QDate(2009, 2, 3)},
      {19, "Q2", "fs_sit_ft_id", "Q2"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.colonna);
    // Each case needs a single fresh row: apriSit and memorizzato both take the first row of the
    // student, which could otherwise be a leftover.
    svuota();
    situazione(Rossi);
    apriSit(Rossi);
    Sostituisci_Campi(*f, QString::fromLatin1(c.valore), c.id);
    EXPECT_FALSE(f->Sit.isOpen());
    const QVariant valore = memorizzato(QString::fromLatin1(c.colonna));
    // Dates are compared as dates; the rest as text, so that the 30 matches whatever numeric type
    // the database returns.
    if (c.atteso.typeId() == QMetaType::QDate)
      EXPECT_EQ(valore.toDate(), c.atteso.toDate());
    else
      EXPECT_EQ(valore.toString(), c.atteso.toString());
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(SostituzioneCampi, UnNumeroSconosciutoSalvaLaRigaComE) {
  // 0 and 20 lie just outside the range 1 to 19 of the known numbers.
  for (const int numero : {0, 20}) {
    svuota();
    // The seeded "B" differs from the "A" passed below, so a stray write to this column would
    // show.
    situazione(Rossi, {{"fs_sit_gruppo", "B"}});
    apriSit(Rossi);
    Sostituisci_Campi(*f, QStringLiteral("A"), numero);
    EXPECT_FALSE(f->Sit.isOpen());
    EXPECT_EQ(memorizzato(QStringLiteral("fs_sit_gruppo")).toString(), QStringLiteral("B"));
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(SostituzioneCampi, UnaDataCheNonEsisteNonVieneScritta) {
  // An earlier valid date lets the test tell an untouched column from one that was cleared.
  situazione(Rossi, {{"fd_sit_dt_in_fr", QDate(2008, 9, 15)}});
  apriSit(Rossi);
  host().answerMessage(mb::Ok);
  Sostituisci_Campi(*f, QStringLiteral("31/02/2009"), 18);
  EXPECT_EQ(host().messageTexts(), QStringList({testoErrore(13, "Tipo non corrispondente")}));
  EXPECT_FALSE(f->Sit.isOpen());
  EXPECT_EQ(memorizzato(QStringLiteral("fd_sit_dt_in_fr")).toDate(), QDate(2008, 9, 15));
}

TEST_F(SostituzioneCampi, SenzaUnaSituazioneApertaLoDiceUnaVolta) {
  situazione(Rossi);
  host().answerMessage(mb::Ok, QStringLiteral("Sostituisci_Campi"));
  // Sit was never opened here, although the row exists; the null column below shows that nothing
  // reached it.
  Sostituisci_Campi(*f, QStringLiteral("1"), 1);
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().style & mb::Critical, mb::Critical);
  EXPECT_TRUE(memorizzato(QStringLiteral("fs_sit_flg_ass")).isNull());
}

// The whole run in substitution mode: only the students whose sports group differs are written,
// asked for one by one, and printed.
TEST_F(SostituzioneCampi, UnaStampaInSostituzione) {
  // The filter and the substitution are the real routines here. They are set before apri, which
  // takes the extensions over by move.
  Estensioni_QVALSTAL e = sostituti();
  e.FiltraSelezioni = prints::students::FiltraSelezioni;
  e.Sostituisci_Campi = prints::students::Sostituisci_Campi;
  QVALSTAL& w = apri(QStringLiteral("E"), std::move(e));
  w.Anno_Sc1.setText(QStringLiteral("2024"));
  ASSERT_TRUE(w.Da_Anagrafico(3).tick());
  ASSERT_TRUE(w.Da_Anagrafico(4).tick());
  // ROSSI and ROSSINI hold a value other than "1", BIANCHI already has it and VERDI has none. No
  // question is queued for the last two.
  situazione(Rossi, {{"fs_sit_flg_gs", "0"}});
  situazione(Bianchi, {{"fs_sit_flg_gs", "1"}});
  situazione(Verdi);
  situazione(Rossini, {{"fs_sit_flg_gs", "0"}});
  w.Arrays.Selezioni_Stampa[1] = selezione(prints::students::Selezione_Curricolo_Vuota(), {{35, "1"}});
  w.Sost_Campi.setValue(1);
  w.Pilota.setValue(1);
  host().answerMessage(mb::Yes,
                       QStringLiteral("Con la scelta effettuata il programma sostituisce il valore del "
                                      "<primo campo> impostato nella sezione <altri filtri> del "
                                      "curricolo su tutti gli alunni selezionati. Confermi?"));
  // After the general confirmation comes one answer for each differing student: yes writes and
  // prints, no does neither.
  host().answerMessage(mb::Yes, QStringLiteral("L'alunno ROSSI MARIO soddisfa le selezioni impostate."));
  host().answerMessage(mb::No, QStringLiteral("L'alunno ROSSINI GIULIA soddisfa le selezioni impostate."));
  const QStringList righe = stampaVideo(w);
  // "ROSSI" is also part of "ROSSINI", so a single match proves both that the first was printed
  // once and that the second was not.
  EXPECT_EQ(righe.filter(QStringLiteral("ROSSI")).size(), 1);
  EXPECT_EQ(righe.filter(QStringLiteral("MARIO")).size(), 1);
  EXPECT_TRUE(righe.filter(QStringLiteral("BIANCHI")).isEmpty());
  const auto gruppo = [this](const QString& alunno) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_sit_flg_gs FROM tb_alu_sit WHERE fs_sit_alu_id = ?"), {alunno});
    return rs.value(QStringLiteral("fs_sit_flg_gs"));
  };
  EXPECT_EQ(gruppo(Rossi).toString(), QStringLiteral("1"));
  EXPECT_EQ(gruppo(Bianchi).toString(), QStringLiteral("1"));
  EXPECT_TRUE(gruppo(Verdi).isNull());
  EXPECT_EQ(gruppo(Rossini).toString(), QStringLiteral("0"));
}

}  // namespace

}  // namespace prova_alunni
