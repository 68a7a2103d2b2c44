#include "prints/students/campi_liberi.h"
#include "prova_letture.h"

namespace {

using namespace prints::students;
using prova_letture::ProvaLetture;

class CampiLiberi : public ProvaLetture {
 protected:
  void SetUp() override {
    svuota({"pbcatcol", "tb_alu_caalu", "tb_alu_catut", "tb_alu_casit"});
    // Students: the key and two numbered columns described, one of them ending in 0003.
    colonna("tb_alu_caalu", "voved", "fs_caalu_alu_id", "Codice alunno");
    colonna("tb_alu_caalu", "voved", "fs_caalu_0001", "Trasporto scolastico");
    colonna("tb_alu_caalu", "voved", "fs_caalu_0003", "Taglia divisa");
    // Another owner's rows, and a name in other capitals, take no slot.
    colonna("tb_alu_caalu", "dba", "fs_caalu_0002", "Di un altro");
    colonna("TB_ALU_CAALU", "voved", "fs_caalu_0004", "Maiuscole");
    colonna("tb_alu_caalu", "VOVED", "fs_caalu_0005", "Proprietario maiuscolo");
    // School situations: a column ending in 0000 and one without a number.
    colonna("tb_alu_casit", "voved", "fs_casit_0000", "Zero");
    colonna("tb_alu_casit", "voved", "fs_casit_abcd", "Lettere");
    colonna("tb_alu_casit", "voved", "fs_casit_0002", "Secondo");
    esegui(
        QStringLiteral("INSERT INTO tb_alu_caalu (fs_caalu_alu_id, fs_caalu_0001, fs_caalu_0002, "
                       "fs_caalu_0003) VALUES ('00000010', 'Scuolabus', 'nascosto', NULL)"));
    esegui(
        QStringLiteral("INSERT INTO tb_alu_casit (fs_casit_alu_id, fs_casit_sc_id, fs_casit_0002) VALUES "
                       "('00000010', '0001', 'due')"));
  }
  void colonna(const char* tabella, const char* proprietario, const char* nome, const char* etichetta) {
    esegui(
        QStringLiteral("INSERT INTO pbcatcol (pbc_tnam, pbc_ownr, pbc_cnam, pbc_labl) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(tabella), QString::fromLatin1(proprietario), QString::fromLatin1(nome),
         QString::fromUtf8(etichetta)});
  }
  QString campo(int tipo, const char* id, int numero) {
    QString descr = QStringLiteral("prima");
    Leggi_Id_Campo_Agg(ambiente(), etichette, tipo, QString::fromLatin1(id), numero, descr);
    return descr;
  }
  Etichette_Campi_Liberi etichette;
};

TEST_F(CampiLiberi, EtichetteDelCatalogoDelProprietario) {
  Leggi_Campi_Liberi(ambiente(), etichette);
  QStringList nomi;
  QStringList testi;
  for (std::size_t riga = 1; riga <= 10 && !etichette.Nomi[riga][0].isEmpty(); ++riga) {
    nomi << etichette.Nomi[riga][0];
    testi << etichette.Etichette[riga][0];
  }
  nomi.sort();
  EXPECT_EQ(nomi, (QStringList{"fs_caalu_0001", "fs_caalu_0003", "fs_caalu_alu_id"}));
  EXPECT_TRUE(testi.contains(QStringLiteral("Taglia divisa")));
  // Family members: no catalogue rows, nothing filled.
  EXPECT_TRUE(etichette.Nomi[1][1].isEmpty());
  // The captions of the miscellaneous picker follow the labels.
  const auto didascalie = Didascalie_Varie(etichette);
  EXPECT_EQ(didascalie[11], QStringLiteral("Trasporto scolastico"));
  EXPECT_EQ(didascalie[13], QStringLiteral("Taglia divisa"));
  EXPECT_EQ(didascalie[12], QStringLiteral("Libero 3"));
}

TEST_F(CampiLiberi, UnaRigaOltreLaDecimaFermaLaLetturaConUnMessaggio) {
  for (int i = 1; i <= 11; ++i)
    esegui(
        QStringLiteral(
            "INSERT INTO pbcatcol (pbc_tnam, pbc_ownr, pbc_cnam, pbc_labl) VALUES ('tb_alu_catut', "
            "'voved', ?, ?)"),
        {QStringLiteral("fs_catut_%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Campo %1").arg(i)});
  const QStringList mostrati = messaggiDi(1, [&] { Leggi_Campi_Liberi(ambiente(), etichette); });
  EXPECT_EQ(mostrati, QStringList{errore(QStringLiteral("Leggi_Par_Campi_Liberi"), 9)});
  int piene = 0;
  for (std::size_t riga = 1; riga <= 10; ++riga) piene += etichette.Nomi[riga][1].isEmpty() ? 0 : 1;
  EXPECT_EQ(piene, 10);
  // The tables after it are read all the same.
  EXPECT_FALSE(etichette.Nomi[1][2].isEmpty());
}

TEST_F(CampiLiberi, ValoriPerNumeroDiCampo) {
  Leggi_Campi_Liberi(ambiente(), etichette);
  const struct {
    int tipo;
    const char* id;
    int numero;
    const char* atteso;
  } casi[] = {
      {0, "00000010", 1, "00000010"},
      {0, "00000010", 2, "Scuolabus"},
      // Not described in the catalogue: no field reads it.
      {0, "00000010", 3, ""},
      // Described, but empty.
      {0, "00000010", 4, ""},
      {0, "00000010", 11, ""},
      {0, "00000010", 0, ""},
      // A student without a row.
      {0, "00000099", 2, ""},
      {1, "T0000001", 2, ""},
      // School situations are sought by the student; the key of field 1 is not described there.
      {2, "00000010", 3, "due"},
      {2, "00000010", 1, ""},
      {2, "00000010", 2, ""},
  };
  for (const auto& caso : casi)
    EXPECT_EQ(campo(caso.tipo, caso.id, caso.numero), QString::fromUtf8(caso.atteso))
        << caso.tipo << " " << caso.id << " " << caso.numero;
}

TEST_F(CampiLiberi, ColonnaDescrittaCheLaTabellaNonHa) {
  colonna("tb_alu_caalu", "voved", "fs_caalu_0009", "Sparita");
  Leggi_Campi_Liberi(ambiente(), etichette);
  EXPECT_TRUE(messaggiDi(0, [&] { EXPECT_EQ(campo(0, "00000010", 10), QString()); }).isEmpty());
}

}  // namespace
