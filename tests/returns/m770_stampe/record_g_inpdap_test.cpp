#include "cud_prova_stampe.h"

#include "returns/m770/record_g_inpdap.h"
#include "returns/m770/stampa_770.h"

namespace {

using namespace prova_m770;
using returns::m770::Prepara_Record_G_Parte_C_Inpdap;
using returns::m770::Riga_Controllo;

class Inpdap : public ProvaCud {
 protected:
  QString Codice_Inpdap;

  // One INPDAP section: CUD field number (15 to 32) -> stored value.
  void sezione(int n, const QMap<int, QString>& campi) {
    for (auto it = campi.begin(); it != campi.end(); ++it)
      previdenziale(QStringLiteral("000") + QString::number(n), it.key() + 147, it.value());
  }

  QString costruisci() {
    QString record = kIdentita;
    Prepara_Record_G_Parte_C_Inpdap(ambiente(), s, Codice_Inpdap, record);
    EXPECT_EQ(s.Cud.Cod_Key2, QStringLiteral("0001"));
    return record.mid(kIdentita.size());
  }
};

// Three sections: the first without field 19 and field 16, the second with field 30 zero, the
// third with field 28 zero and field 19 stored.
TEST_F(Inpdap, TreSezioniConRettifiche) {
  sezione(1, {{15, QStringLiteral("80078750587")},
              {17, QStringLiteral("ISTITUTO")},
              {18, QStringLiteral("2")},
              {20, QStringLiteral("1")},
              {21, QStringLiteral("0")},
              {22, QStringLiteral("2013")},
              {23, QStringLiteral("30000,00")},
              {24, QStringLiteral("2640,00")},
              {25, QStringLiteral("0,00")},
              {27, QStringLiteral("30000,00")},
              {28, QStringLiteral("750,00")},
              {29, QStringLiteral("30000,00")},
              {30, QStringLiteral("105,00")}});
  sezione(2, {{16, QStringLiteral("0")},
              {19, QStringLiteral("72")},
              {20, QStringLiteral("1")},
              {22, QStringLiteral("2012")},
              {23, QStringLiteral("1200,50")},
              {27, QStringLiteral("1200,50")},
              {28, QStringLiteral("30")},
              {29, QStringLiteral("1200,50")},
              {30, QStringLiteral("0")}});
  sezione(3, {{16, QStringLiteral("12345")},
              {19, QStringLiteral("71")},
              {22, QStringLiteral("2011")},
              {23, QStringLiteral("800")},
              {27, QStringLiteral("800")}});
  rettifica();
  const QString record = costruisci();
  const QStringList righe = righeStampa();
  confrontaOro(QStringLiteral("inpdap_tre_sezioni.txt"), PerCampo(record));
  const QStringList attese = {
      QStringLiteral("|QUADRO <DATI PREV.LI E ASS.LI INPDAP>: DIPENDENTE VRDLGU70C12H501Z VERDI            "
                     "LUIGI           "),
      QStringLiteral("|") +
          Riga_Controllo(QStringLiteral("Sez. 1. Campo 16(Cod.Ident.INPDAP) è stato impostato a <00000>")),
      QStringLiteral("|") +
          Riga_Controllo(QStringLiteral("Sez. 1. Il campo 19A (Cassa Prev.le) è stato impostato a <7>.")),
      QStringLiteral("|") + Riga_Controllo(QStringLiteral(
                                "Sez. 1. Il campo 19B (Inquadr./SottoComparto) è stato impostato a <1>.")),
      QStringLiteral("|") +
          Riga_Controllo(QStringLiteral("Sez. 2. Campo 16(Cod.Ident.INPDAP) è stato impostato a <00000>")),
      QStringLiteral("|") +
          Riga_Controllo(
              QStringLiteral("Sez. 2. Campo 20(Cassa Credito) rimosso per contributo su 30 uguale a Zero.")),
      QStringLiteral("|") +
          Riga_Controllo(QStringLiteral(
              "Sez. 2. Campo 29(Imp.Cassa Cred.) rimosso per contributo su 30 uguale a Zero.")),
      QStringLiteral("|") + Riga_Controllo(QStringLiteral(
                                "Sez. 2. Campo 30(Contr.Cassa Cred.) rimosso per valore uguale a Zero.")),
      QStringLiteral("|") +
          Riga_Controllo(QStringLiteral(
              "Sez. 3. Il campo 19A (Cassa Prev.le) rimosso per imponibile su 27 uguale a Zero.")),
      QStringLiteral("|Sez. 3. Il campo 19B (Inquadr./Comparto) rimosso per imponibile su 27 uguale a Z"),
      // Section 3 has no field 30: it counts as zero.
      QStringLiteral("|") +
          Riga_Controllo(
              QStringLiteral("Sez. 3. Campo 20(Cassa Credito) rimosso per contributo su 30 uguale a Zero.")),
      QStringLiteral("|") +
          Riga_Controllo(QStringLiteral(
              "Sez. 3. Campo 29(Imp.Cassa Cred.) rimosso per contributo su 30 uguale a Zero.")),
      QStringLiteral("|") + Riga_Controllo(QStringLiteral(
                                "Sez. 3. Campo 30(Contr.Cassa Cred.) rimosso per valore uguale a Zero.")),
      stampa.Righe_Intestazione[5],
  };
  EXPECT_EQ(righe, attese);
  for (const QString& codice :
       {QStringLiteral("DC001015"), QStringLiteral("DC001016"), QStringLiteral("DC001A19"),
        QStringLiteral("DC001B19"), QStringLiteral("DC002A19"), QStringLiteral("DC002B19"),
        QStringLiteral("DC003016")})
    EXPECT_TRUE(record.contains(codice)) << codice.toStdString();
  for (const QString& codice :
       {QStringLiteral("DC001025"), QStringLiteral("DC002020"), QStringLiteral("DC002029"),
        QStringLiteral("DC002030"), QStringLiteral("DC003A19"), QStringLiteral("DC003B19")})
    EXPECT_FALSE(record.contains(codice)) << codice.toStdString();
  // An "NP" of "0" is written; the halves of "72".
  EXPECT_TRUE(record.contains(QStringLiteral("DC001021               0")));
  EXPECT_TRUE(record.contains(QStringLiteral("DC002A19               7DC002B19               2")));
}

TEST_F(Inpdap, Campo16DalCodiceDellIstituto) {
  sezione(1, {{16, QStringLiteral("0")},
              {19, QStringLiteral("71")},
              {23, QStringLiteral("100")},
              {27, QStringLiteral("100")},
              {28, QStringLiteral("10")},
              {30, QStringLiteral("1")}});
  Codice_Inpdap = QStringLiteral("654321");
  rettifica();
  const QString record = costruisci();
  EXPECT_TRUE(record.contains(QStringLiteral("DC001016654321          ")));
  stampa.PrRiga = 0;
  stampa.Chiudi_dispositivo();
  EXPECT_EQ(leggiByte(fileStampa), QByteArray());
}

TEST_F(Inpdap, SoloLaSecondaSezione) {
  sezione(2, {{22, QStringLiteral("2012")},
              {23, QStringLiteral("500")},
              {27, QStringLiteral("500")},
              {28, QStringLiteral("20")},
              {30, QStringLiteral("3")}});
  rettifica();
  const QString record = costruisci();
  const QStringList righe = righeStampa();
  EXPECT_TRUE(record.startsWith(QStringLiteral("DC00101600000           ")));
  EXPECT_FALSE(record.contains(QStringLiteral("DC002")));
  ASSERT_EQ(righe.size(), 5);
  for (const QString& r : righe.mid(1, 3))
    EXPECT_TRUE(r.startsWith(QStringLiteral("|Sez. 2."))) << r.toStdString();
}

TEST_F(Inpdap, SenzaRettificaNienteCambia) {
  sezione(1, {{19, QStringLiteral("71")},
              {20, QStringLiteral("1")},
              {23, QStringLiteral("100")},
              {27, QStringLiteral("0")},
              {29, QStringLiteral("100")},
              {30, QStringLiteral("0,00")}});
  EXPECT_EQ(costruisci(),
            QStringLiteral("DC001A19               7DC001B19               1DC001020               1"
                           "DC001023          100,00DC001029          100,00"));
}

TEST_F(Inpdap, SezioniSenzaImportiNonScrivonoNulla) {
  sezione(1, {{16, QStringLiteral("0")}, {23, QStringLiteral("0")}});
  sezione(3, {{15, QStringLiteral("80078750587")}});
  rettifica();
  EXPECT_EQ(costruisci(), QString());
  stampa.PrRiga = 0;
  stampa.Chiudi_dispositivo();
  EXPECT_EQ(leggiByte(fileStampa), QByteArray());
}

TEST_F(Inpdap, ImportoIllegibileFermaSoloIlSuoCampo) {
  sezione(1, {{23, QStringLiteral("100")}, {24, QStringLiteral("dieci")}, {25, QStringLiteral("5")}});
  // The section test tells of it first, then the field itself is left out.
  host().answerMessage(mb::Ok, QStringLiteral("Sub Leggi_Campo_Cud_Dipendente"));
  host().answerMessage(mb::Ok, QStringLiteral("Sub Verifica_Campi"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato un errore sul campo  24 della Sub "
                                      "Prepara_Record_G_Parte_C_Inpdap.L'elaboraz.ne riprende dal campo "
                                      "successivo:"));
  EXPECT_EQ(costruisci(), QStringLiteral("DC001023          100,00DC001025            5,00"));
  EXPECT_EQ(host().messages().back().style, mb::Critical);
}

}  // namespace
