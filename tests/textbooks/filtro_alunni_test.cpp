// Which pupils get a voucher: the name range, the school, the curriculum row of the year and its
// active flag, the class (a Null class does not exclude).

#include "prova_finestra_libri.h"

namespace prova_libri {

class FiltroAlunniLibri : public ProvaFinestraLibri {
 protected:
  void SetUp() override {
    ProvaFinestraLibri::SetUp();
    adotta(Classe_1A, 2);
    alunno = valore(QStringLiteral(
                        "SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_cla_id = ? AND fs_sit_as = '2024' "
                        "AND fs_sit_flg_act = '1'"),
                    {Classe_1A})
                 .toString();
    ASSERT_FALSE(alunno.isEmpty());
    altro =
        valore(QStringLiteral(
                   "SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' AND fs_sit_as = '2024' "
                   "AND fs_sit_flg_act = '1' AND fs_sit_cla_id <> ? ORDER BY fs_sit_alu_id"),
               {Classe_1A})
            .toString();
    ASSERT_FALSE(altro.isEmpty());
  }
  QString alunno;  // the active pupil of class 1A
  QString altro;   // an active pupil of another class of the seat

  // The vouchers of a run of class 1A with one copy: the pupils who got one.
  int cedole(const QString& da, const QString& a) {
    QVLISTLI& f = apri();
    scegliClasse(f, QStringLiteral("1A"));
    f.N_Copie.setText(QStringLiteral("1"));
    f.Cod_In.setText(da);
    f.Cod_Fi.setText(a);
    EXPECT_TRUE(f.dstampa(1).click());
    const std::size_t prima = host().messages().size();
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
    EXPECT_TRUE(f.CmdOk.click());
    host().answerAnyMessage({});
    int n = 0;
    for (const QString& r : support::chiudiVideo(host()))
      n += r.contains(QStringLiteral("CEDOLA LIBRARIA N.")) ? 1 : 0;
    if (n == 0) {
      EXPECT_EQ(host().messages().size(), prima + 1);
      EXPECT_EQ(host().messages().back().text,
                QStringLiteral("Non ci sono Alunni che frequentano la classe selezionata."));
    }
    host().closeForm(f);
    return n;
  }
  QString cognome() {
    return valore(QStringLiteral("SELECT fs_alu_cogn FROM tb_alu_alunni WHERE fs_alu_id = ?"), {alunno})
        .toString();
  }
};

TEST_F(FiltroAlunniLibri, ChiRiceveLaCedola) {
  const QString c = cognome();
  ASSERT_GE(c.size(), 2);
  // The class's pupils, and the one of them whose surname is `c`.
  const int tutti = cedole(QString(), QString());
  ASSERT_GE(tutti, 1);
  EXPECT_GE(cedole(c.left(1), c.left(1)), 1);
  EXPECT_GE(cedole(QString(), c), 1);
  EXPECT_EQ(cedole(c + QStringLiteral("ZZ"), c + QStringLiteral("ZZZ")), 0);

  // A Null class does not exclude: the other class's pupil then gets one too.
  esegui(QStringLiteral(
             "UPDATE tb_alu_sit SET fs_sit_cla_id = NULL WHERE fs_sit_alu_id = ? AND fs_sit_as = '2024'"),
         {altro});
  EXPECT_EQ(cedole(QString(), QString()), tutti + 1);
  esegui(QStringLiteral(
             "UPDATE tb_alu_sit SET fs_sit_cla_id = 'MM01B1' WHERE fs_sit_alu_id = ? AND fs_sit_as = '2024'"),
         {altro});

  // Not active in the year, or no row of the year, or of another school: none.
  esegui(QStringLiteral(
             "UPDATE tb_alu_sit SET fs_sit_flg_act = '0' WHERE fs_sit_alu_id = ? AND fs_sit_as = '2024'"),
         {alunno});
  EXPECT_EQ(cedole(QString(), QString()), tutti - 1);
  esegui(QStringLiteral(
             "UPDATE tb_alu_sit SET fs_sit_flg_act = '1', fs_sit_as = '1999' WHERE fs_sit_alu_id = ? AND "
             "fs_sit_as = '2024'"),
         {alunno});
  EXPECT_EQ(cedole(QString(), QString()), tutti - 1);
  esegui(QStringLiteral(
             "UPDATE tb_alu_sit SET fs_sit_as = '2024' WHERE fs_sit_alu_id = ? AND fs_sit_as = '1999'"),
         {alunno});
  EXPECT_EQ(cedole(QString(), QString()), tutti);
  esegui(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_sc_id = '0003' WHERE fs_alu_id = ?"), {alunno});
  EXPECT_EQ(cedole(QString(), QString()), tutti - 1);
}

}  // namespace prova_libri
