#include "prova_valori.h"

#include "output/lunghezze.h"
#include "platform/errors/errore.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/definizioni_alunni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using prints::students::Campo_Da_Codice_Documento;
using prints::students::Codici_Campo_Alunni;
using prints::students::Larghezza_Campo_Alunni;

TEST(CodiciAlunni, UnaListaDiCodiciADueCifre) {
  EXPECT_EQ(Codici_Campo_Alunni(QStringLiteral("051203")), (std::vector<int>{5, 12, 3}));
  EXPECT_EQ(Codici_Campo_Alunni(QString()), std::vector<int>{});
  EXPECT_EQ(Codici_Campo_Alunni(QStringLiteral("01xx4")), std::vector<int>{1});
}

TEST(CodiciAlunni, LeLarghezzeConLeDueEccezioni) {
  std::array<QString, 5> stringhe;
  for (int area = 0; area < 5; ++area)
    stringhe[std::size_t(area)] = prints::students::Lunghezze_Predefinite()[std::size_t(area)];
  output::Lunghezze_Aree lunghezze;
  output::Carica_Lunghezze_Aree(stringhe, lunghezze);
  const struct {
    int area, codice, larghezza;
  } casi[] = {
      {0, 0, 4},   {0, 2, 16},  {0, 30, 16}, {0, 3, 30}, {1, 6, 20}, {1, 30, 20}, {1, 24, 8},
      {1, 47, 10}, {2, 47, 20}, {3, 0, 9},   {4, 1, 99}, {4, 40, 0}, {2, 51, 0},  {5, 0, 0},
  };
  for (const auto& caso : casi)
    EXPECT_EQ(Larghezza_Campo_Alunni(lunghezze, caso.area, caso.codice), caso.larghezza)
        << caso.area << "/" << caso.codice;
}

TEST(CodiciAlunni, ICodiciDeiDocumenti) {
  const struct {
    int documento;
    bool trovato;
    int area, codice, membro;
  } casi[] = {
      {99, false, 0, 0, 0},  {100, true, 0, 0, 0},  {132, true, 0, 32, 0}, {150, true, 1, 0, 0},
      {173, true, 1, 23, 0}, {174, true, 1, 24, 1}, {198, true, 1, 48, 1}, {200, true, 2, 0, 0},
      {249, true, 2, 49, 0}, {250, false, 0, 0, 0}, {300, true, 3, 0, 0},  {349, true, 3, 49, 0},
      {350, true, 4, 0, 0},  {389, true, 4, 39, 0}, {390, false, 0, 0, 0},
  };
  for (const auto& caso : casi) {
    const auto campo = Campo_Da_Codice_Documento(caso.documento);
    ASSERT_EQ(campo.has_value(), caso.trovato) << caso.documento;
    if (!campo) continue;
    EXPECT_EQ(campo->area, caso.area) << caso.documento;
    EXPECT_EQ(campo->codice, caso.codice) << caso.documento;
    EXPECT_EQ(campo->membro, caso.membro) << caso.documento;
  }
}

}  // namespace

namespace {

// A stored year, credit or flag reads as the number QString::toDouble makes of it, digits or not.
TEST(CodiciAlunni, IlValoreDiUnTestoComeLoLeggeQt) {
  const char* const testi[] = {"2024",
                               "0",
                               "1",
                               "007",
                               "000000000",
                               "999999999",
                               "1234567890",
                               "",
                               " 1",
                               "1 ",
                               "-1",
                               "+1",
                               "1.5",
                               "1,5",
                               "1e3",
                               "abc",
                               "20x4",
                               "٣",
                               "12345678901234567890"};
  for (const char* t : testi) {
    const QString testo = QString::fromUtf8(t);
    bool atteso = false;
    const double valore = testo.toDouble(&atteso);
    bool ok = !atteso;
    EXPECT_EQ(prints::students::Valore_Testo(testo, &ok), valore) << t;
    EXPECT_EQ(ok, atteso) << t;
  }
}

}  // namespace

namespace {

using prints::students::Campo_Nullo;
using prints::students::Testo_Campo;
using prints::students::Testo_Campo_Se;

long erroreDi(const std::function<void()>& lettura) {
  try {
    lettura();
  } catch (const platform::Errore& e) {
    return e.numero();
  }
  return 0;
}

// A field named by a plain name reads its own value whatever the fields of the row set, row sets of
// different fields taken in turn (more of them than are kept), and a name whose text changes at the
// same address.
class CampiPerNome : public prova_valori::ProvaValori {};

TEST_F(CampiPerNome, OgniLetturaTrovaIlSuoCampo) {
  auto& c = ambiente().connessione();
  const QStringList colonne{"fs_alu_id", "fs_alu_cogn", "fs_alu_nome", "fs_alu_sex", "fs_alu_cf"};
  std::vector<platform::db::Recordset> letture;
  for (int giro = 0; giro < 12; ++giro) {
    QStringList ordine = colonne;
    std::rotate(ordine.begin(), ordine.begin() + giro % colonne.size(), ordine.end());
    if (giro >= int(colonne.size())) ordine.removeAt(giro % 3 + 1);
    letture.push_back(c.query(QStringLiteral("SELECT ") + ordine.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM tb_alu_alunni WHERE fs_alu_id = 'T0000001'")));
  }
  const auto atteso = c.query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = 'T0000001'"));
  for (int volta = 0; volta < 2; ++volta)
    for (const auto& rs : letture)
      for (const char* nome : {"fs_alu_id", "fs_alu_cogn", "fs_alu_nome", "fs_alu_sex", "fs_alu_cf"}) {
        if (rs.fieldIndex(QString::fromLatin1(nome)) < 0) {
          EXPECT_EQ(erroreDi([&] { Testo_Campo(rs, nome); }), platform::codici::ElementoNonTrovato) << nome;
          continue;
        }
        EXPECT_EQ(Testo_Campo(rs, nome), atteso.text(QString::fromLatin1(nome))) << nome;
        EXPECT_EQ(Testo_Campo_Se(rs, nome), atteso.text(QString::fromLatin1(nome))) << nome;
      }

  char nome[16] = "fs_alu_cogn";
  const auto& rs = letture.front();
  EXPECT_EQ(Testo_Campo(rs, nome), atteso.text(QStringLiteral("fs_alu_cogn")));
  std::strcpy(nome, "fs_alu_nome");
  EXPECT_EQ(Testo_Campo(rs, nome), atteso.text(QStringLiteral("fs_alu_nome")));
  std::strcpy(nome, "fs_alu_xyz");
  EXPECT_EQ(erroreDi([&] { Testo_Campo(rs, nome); }), platform::codici::ElementoNonTrovato);
}

// Valore_Campo and Testo_Di give what a read by name gives, value and text, on row sets whose
// fields are in another order, and the same errors; a closed row set leaves the places of the open
// ones as they were.
TEST_F(CampiPerNome, ValoreETestoComeLaLetturaPerNome) {
  auto& c = ambiente().connessione();
  const auto leggi = [&c](const QString& campi) {
    return c.query(QStringLiteral("SELECT ") + campi +
                   QStringLiteral(" FROM tb_alu_alunni WHERE fs_alu_id IN ('T0000001', 'T0000002') ORDER BY "
                                  "fs_alu_id"));
  };
  auto prima = leggi(QStringLiteral("fs_alu_id, 12.5 AS numero, 7 AS intero, NULL AS vuoto, fs_alu_cf"));
  auto seconda = leggi(QStringLiteral("fs_alu_cf, NULL AS vuoto, fs_alu_id, 7 AS intero, 12.5 AS numero"));
  for (int riga = 0; riga < 2; ++riga) {
    for (auto* rs : {&prima, &seconda})
      for (const char* nome : {"fs_alu_id", "numero", "intero", "vuoto", "fs_alu_cf", "FS_ALU_ID"}) {
        const QString nomeTesto = QString::fromLatin1(nome);
        EXPECT_EQ(prints::students::Valore_Campo(*rs, nome), rs->value(nomeTesto)) << nome << riga;
        EXPECT_EQ(prints::students::Testo_Di(*rs, nome), rs->text(nomeTesto)) << nome << riga;
      }
    EXPECT_EQ(erroreDi([&] { prints::students::Testo_Di(prima, "fs_alu_xyz"); }),
              platform::codici::ElementoNonTrovato);
    prima.moveNext();
    seconda.moveNext();
  }
  EXPECT_EQ(erroreDi([&] { prints::students::Valore_Campo(prima, "fs_alu_id"); }),
            platform::codici::NessunRecordCorrente);

  seconda.close();
  EXPECT_EQ(erroreDi([&] { prints::students::Testo_Di(seconda, "numero"); }),
            platform::codici::OggettoNonAperto);
  auto terza = leggi(QStringLiteral("fs_alu_id, 12.5 AS numero"));
  EXPECT_EQ(prints::students::Testo_Di(terza, "numero"), terza.text(QStringLiteral("numero")));
  EXPECT_EQ(prints::students::Testo_Di(terza, "fs_alu_id"), QStringLiteral("T0000001"));
}

TEST_F(CampiPerNome, UnCampoSenzaValoreOSenzaRigaCorrente) {
  auto& c = ambiente().connessione();
  // T0000002 has only his id and names.
  auto rs =
      c.query(QStringLiteral("SELECT fs_alu_id, fs_alu_cf, fd_alu_dtn FROM tb_alu_alunni WHERE fs_alu_id = "
                             "'T0000002'"));
  EXPECT_TRUE(Campo_Nullo(rs, "fs_alu_cf"));
  EXPECT_FALSE(Campo_Nullo(rs, "fs_alu_id"));
  EXPECT_EQ(Testo_Campo_Se(rs, "fs_alu_cf"), std::nullopt);
  EXPECT_EQ(erroreDi([&] { Testo_Campo(rs, "fs_alu_cf"); }), platform::codici::UsoNonValidoNull);
  EXPECT_EQ(erroreDi([&] { Campo_Nullo(rs, "fs_alu_xyz"); }), platform::codici::ElementoNonTrovato);
  rs.moveNext();
  EXPECT_EQ(erroreDi([&] { Testo_Campo(rs, "fs_alu_id"); }), platform::codici::NessunRecordCorrente);
  EXPECT_EQ(erroreDi([&] { Campo_Nullo(rs, "fs_alu_id"); }), platform::codici::NessunRecordCorrente);

  // A date reads as the readers show dates.
  auto nato = c.query(QStringLiteral("SELECT fd_alu_dtn FROM tb_alu_alunni WHERE fs_alu_id = 'T0000001'"));
  EXPECT_EQ(Testo_Campo(nato, "fd_alu_dtn"),
            prints::students::Data_Campo(nato, QStringLiteral("fd_alu_dtn")));
  EXPECT_EQ(prints::students::Data_Campo_Se(nato, "fd_alu_dtn"),
            prints::students::Data_Campo(nato, QStringLiteral("fd_alu_dtn")));
}

}  // namespace
