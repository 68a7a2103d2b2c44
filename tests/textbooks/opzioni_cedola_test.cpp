// The options of the voucher through the window, each run to the preview and kept as a golden file:
// separate sheets with top lines, the signatures, the prices, the residence, a pupil without birth
// town exempted from religion, and the number that passes 9999.

#include "prova_finestra_libri.h"

namespace prova_libri {

class OpzioniCedola : public ProvaFinestraLibri {
 protected:
  void SetUp() override {
    ProvaFinestraLibri::SetUp();
    adotta(Classe_1A, 3, true);
    // The first pupil of the class: a girl without birth town, exempted from religion.
    const QString alunno =
        valore(
            QStringLiteral(
                "SELECT a.fs_alu_id FROM tb_alu_alunni a JOIN tb_alu_sit s ON s.fs_sit_alu_id = a.fs_alu_id "
                "WHERE s.fs_sit_cla_id = ? AND s.fs_sit_as = '2024' ORDER BY a.fs_alu_cogn, a.fs_alu_nome, "
                "a.fs_alu_id"),
            {Classe_1A})
            .toString();
    ASSERT_FALSE(alunno.isEmpty());
    esegui(
        QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_sex = 'F', fs_alu_cn_id = NULL WHERE fs_alu_id = ?"),
        {alunno});
    esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_eso_01_id = 'MMREL' WHERE fs_sit_alu_id = ? AND "
                          "fs_sit_as = '2024'"),
           {alunno});
  }
};

TEST_F(OpzioniCedola, OgniOpzioneNellaCedola) {
  struct Caso {
    const char* oro;
    std::function<void(QVLISTLI&)> imposta;
  };
  const Caso casi[] = {
      {"video_fogli_distinti_2_interlinee.txt",
       [](QVLISTLI& f) {
         f.St_x_Foglio.tick();
         f.N_Int_Testa.setText(QStringLiteral("02"));
       }},
      {"video_firme_31.txt", [](QVLISTLI& f) { f.Firme_Su_Ced.setText(QStringLiteral("31")); }},
      {"video_senza_firme.txt", [](QVLISTLI& f) { f.Firme_Su_Ced.setText(QString()); }},
      {"video_senza_prezzi.txt", [](QVLISTLI& f) { f.St_Prezzi.tick(false); }},
      {"video_residenza.txt",
       [](QVLISTLI& f) {
         f.St_Residenza.tick();
         f.St_Comune_Res.tick();
       }},
      {"video_numero_dopo_9999.txt", [](QVLISTLI& f) { f.N_Ultima_Ced.setText(QStringLiteral("9999")); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.oro);
    QVLISTLI& f = apri();
    scegliClasse(f, QStringLiteral("1A"));
    f.N_Ultima_Ced.setText(QStringLiteral("0000"));
    f.N_Copie.setText(QStringLiteral("1"));
    c.imposta(f);
    const QStringList righe = stampaVideo(f);
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.size() % 66, 0);
    QByteArray testo;
    for (const QString& r : righe) testo += r.toUtf8() + '\n';
    confrontaOro(QString::fromLatin1(c.oro), testo);
    host().closeForm(f);
  }
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_libri
