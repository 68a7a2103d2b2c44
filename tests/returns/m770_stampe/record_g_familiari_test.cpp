#include "cud_prova_stampe.h"

#include "returns/m770/record_g_familiari.h"
#include "returns/m770/stampa_770.h"

#include <QDate>

namespace {

using namespace prova_m770;
using returns::m770::Prepara_Record_G_Familiari;
using returns::m770::Riga_Controllo;

struct Membro {
  QString id;
  QString carico;  // fs_fmdt_car_irpef
  QVariant percento;
  QString parentela;
  QString inabile;
  QString cf;
};

class Familiari : public ProvaCud {
 protected:
  void dichiarazione(const QDate& data, const QList<Membro>& membri) {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_sti_fam (fs_fam_dip_id, fd_fam_dec) VALUES ('990001', ?)"), {data});
    for (const Membro& m : membri)
      ambiente().connessione().execute(
          QStringLiteral(
              "INSERT INTO tb_sti_fam_dett (fs_fmdt_dip_id, fd_fmdt_dec, fs_fmdt_id, fs_fmdt_car_irpef, "
              "fdc_fmdt_perc, fs_fmdt_parent, fs_fmdt_inabile, fs_fmdt_cod_fis) VALUES ('990001', ?, ?, ?, "
              "?, ?, ?, ?)"),
          {data, m.id, m.carico, m.percento, m.parentela, m.inabile, m.cf});
  }
  QString costruisci() {
    QString record = kIdentita;
    Prepara_Record_G_Familiari(ambiente(), s, record);
    EXPECT_EQ(s.Cud.Cod_Key2, QStringLiteral("0001"));
    return record.mid(kIdentita.size());
  }
};

// The declaration of 15/01 is replaced by that of 01/09: every member counts four months.
TEST_F(Familiari, UltimaDichiarazioneDellAnno) {
  dichiarazione(QDate(2013, 1, 15), {{QStringLiteral("0001"), QStringLiteral("1"), 100, QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("BNCLRA72D41H501X")}});
  dichiarazione(QDate(2013, 9, 1), {{QStringLiteral("0001"), QStringLiteral("1"), 100, QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("BNCLRA72D41H501X")},
                                    // Not a dependant: takes no slot, the next child is the first.
                                    {QStringLiteral("0002"), QStringLiteral("0"), 50, QStringLiteral("1"),
                                     QStringLiteral("0"), QStringLiteral("VRDNNA00A41H501Q")},
                                    {QStringLiteral("0003"), QStringLiteral("1"), 50, QStringLiteral("1"),
                                     QStringLiteral("0"), QStringLiteral("VRDPLA02B10H501K")},
                                    {QStringLiteral("0004"), QStringLiteral("1"), 50, QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("VRDGNN05C15H501S")},
                                    {QStringLiteral("0005"), QStringLiteral("1"), 12.5, QStringLiteral("2"),
                                     QStringLiteral("0"), QStringLiteral("VRDNTN40D10H501B")},
                                    // No fiscal code: written without it, and told.
                                    {QStringLiteral("0006"), QStringLiteral("1"), 100, QStringLiteral("1"),
                                     QStringLiteral("0"), QString()}});
  rettifica();
  const QString record = costruisci();
  const QStringList righe = righeStampa();
  confrontaOro(QStringLiteral("familiari_dichiarazione.txt"), PerCampo(record));
  EXPECT_TRUE(record.contains(QStringLiteral("DB001703              04")));
  EXPECT_TRUE(record.contains(QStringLiteral("DB001707              04")));
  EXPECT_TRUE(record.contains(QStringLiteral("DB001713               1")));
  EXPECT_TRUE(record.contains(QStringLiteral("DB002712               1")));
  EXPECT_FALSE(record.contains(QStringLiteral("VRDNNA00A41H501Q")));
  EXPECT_FALSE(record.contains(QStringLiteral("DB003714")));
  EXPECT_EQ(righe,
            (QStringList{
                QStringLiteral(
                    "|QUADRO <DATI RELATIVI AL CONIUGE E AI FAMILIARI   VRDLGU70C12H501Z VERDI            "
                    "LUIGI           "),
                QLatin1Char('|') + Riga_Controllo(QStringLiteral(
                                       "Il codice fiscale del Familiare non può essere nullo. Controllare.")),
                stampa.Righe_Intestazione[5]}));
}

TEST_F(Familiari, FigliEAltriParenti) {
  struct Caso {
    const char* nome;
    QList<Membro> membri;
    QStringList codici;  // the codes written, in order
  };
  const QString cf = QStringLiteral("VRDPLA02B10H501K");
  const Caso casi[] = {
      {"tre figli",
       {{QStringLiteral("0001"), QStringLiteral("1"), 50, QStringLiteral("1"), QStringLiteral("0"), cf},
        {QStringLiteral("0002"), QStringLiteral("1"), 50, QStringLiteral("1"), QStringLiteral("0"), cf},
        {QStringLiteral("0003"), QStringLiteral("1"), 50, QStringLiteral("1"), QStringLiteral("0"), cf}},
       {QStringLiteral("DB001704"), QStringLiteral("DB001706"), QStringLiteral("DB001707"),
        QStringLiteral("DB001C09"), QStringLiteral("DB001711"), QStringLiteral("DB001714"),
        QStringLiteral("DB001715"), QStringLiteral("DB001C17"), QStringLiteral("DB002711"),
        QStringLiteral("DB002714"), QStringLiteral("DB002715"), QStringLiteral("DB002C17")}},
      {"primo figlio inabile",
       {{QStringLiteral("0001"), QStringLiteral("1"), 100, QStringLiteral("1"), QStringLiteral("1"), cf}},
       {QStringLiteral("DB001705"), QStringLiteral("DB001706"), QStringLiteral("DB001707"),
        QStringLiteral("DB001C09")}},
      {"altro parente inabile",
       {{QStringLiteral("0001"), QStringLiteral("1"), 100, QStringLiteral("2"), QStringLiteral("1"), cf}},
       {QStringLiteral("DB001713"), QStringLiteral("DB001714"), QStringLiteral("DB001715"),
        QStringLiteral("DB001C17")}},
      // The spouse writes no percentage; with a percentage of 0 nothing at all, nor with Null.
      {"coniuge",
       {{QStringLiteral("0001"), QStringLiteral("1"), 0, QStringLiteral("0"), QStringLiteral("0"), cf},
        {QStringLiteral("0002"), QStringLiteral("1"), QVariant(), QStringLiteral("0"), QStringLiteral("0"),
         cf},
        {QStringLiteral("0003"), QStringLiteral("1"), 100, QStringLiteral("0"), QStringLiteral("0"), cf},
        {QStringLiteral("0004"), QStringLiteral("1"), 100, QStringLiteral("0"), QStringLiteral("0"), cf}},
       {QStringLiteral("DB001701"), QStringLiteral("DB001702"), QStringLiteral("DB001703")}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_fam"));
    ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_sti_fam_dett"));
    dichiarazione(QDate(2013, 3, 10), c.membri);
    const QString record = costruisci();
    QStringList codici;
    for (qsizetype i = 0; i < record.size(); i += 24) codici << record.mid(i, 8);
    EXPECT_EQ(codici, c.codici);
    // A declaration of March: ten months.
    EXPECT_TRUE(record.contains(QStringLiteral("              10")));
  }
}

TEST_F(Familiari, SenzaDichiarazioneNellAnno) {
  dichiarazione(QDate(2012, 12, 20), {{QStringLiteral("0001"), QStringLiteral("1"), 100, QStringLiteral("0"),
                                       QStringLiteral("0"), QStringLiteral("BNCLRA72D41H501X")}});
  dichiarazione(QDate(2014, 1, 1), {{QStringLiteral("0001"), QStringLiteral("1"), 100, QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("BNCLRA72D41H501X")}});
  rettifica();
  EXPECT_EQ(costruisci(), QString());
  const QStringList righe = righeStampa();
  ASSERT_EQ(righe.size(), 3);
  EXPECT_EQ(righe[1],
            QLatin1Char('|') + Riga_Controllo(QStringLiteral(
                                   "Il Dipendente deve avere almeno un familiare a carico. Controllare.")));
}

// Without the control print the messages go nowhere.
TEST_F(Familiari, SenzaStampaDiControllo) {
  bool stampato = false;
  s.Operazioni.Stampa_Riga = [&stampato](const QString&) { stampato = true; };
  EXPECT_EQ(costruisci(), QString());
  EXPECT_FALSE(stampato);
}

}  // namespace
