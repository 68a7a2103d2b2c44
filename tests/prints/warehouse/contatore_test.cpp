// The location counter when another workstation moves it while a number is being taken: the
// write-back finds a value it did not read, the round is undone and the number taken again.

#include "prova_magazzino.h"

#include "inventory/contatore_magazzino.h"
#include "platform/errors/errore.h"

namespace prova_magazzino {

using inventory::Contatore_Ubicazioni;
using inventory::Prendi_Numero_Magazzino;

class ContatoreMagazzino : public ProvaMagazzino {
 protected:
  const QString istituto = QStringLiteral("0001");
  QList<int> tentati;  // the numbers offered to the row, round after round

  // Stores the location `k`; `prima` runs before, as the other workstation's move would.
  std::function<bool(int)> inserisci(const std::function<void(int)>& prima) {
    return [this, prima](int k) {
      tentati << k;
      prima(int(tentati.size()));
      esegui(QStringLiteral("INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc) VALUES "
                            "(?, ?, '4', 'Nuova')"),
             {istituto, k});
      return true;
    };
  }
  std::function<int()> massimo() {
    return [this] {
      return valore(QStringLiteral("SELECT MAX(fi_rep_id) FROM tb_mag_rep WHERE fs_rep_sc = ?"), {istituto})
          .toInt();
    };
  }
  void muovi(int valoreNuovo) {
    esegui(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = ? WHERE fs_seq_sc = ? AND fs_seq_id = ?"),
           {valoreNuovo, istituto, Contatore_Ubicazioni});
  }
  int contatore() {
    return valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = ? AND fs_seq_id = ?"),
                  {istituto, Contatore_Ubicazioni})
        .toInt();
  }
  int righe() {
    return valore(QStringLiteral(
                      "SELECT COUNT(*) FROM tb_mag_rep WHERE fs_rep_sc = ? AND fs_rep_desc = 'Nuova'"),
                  {istituto})
        .toInt();
  }
};

TEST_F(ContatoreMagazzino, IlContatoreMossoDuranteLaPresaRifaIlGiro) {
  ASSERT_EQ(contatore(), 12);
  // In the first round the counter moves to 20 before the write-back: that round's row and the
  // move are undone together, and the number is taken again from what the counter then holds.
  const auto preso = Prendi_Numero_Magazzino(ambiente().connessione(), istituto, Contatore_Ubicazioni,
                                             inserisci([this](int volta) {
                                               if (volta == 1) muovi(20);
                                             }),
                                             massimo());
  EXPECT_EQ(preso.numero, 13);
  EXPECT_FALSE(preso.contatoreMancante);
  EXPECT_EQ(tentati, (QList<int>{13, 13}));
  EXPECT_EQ(contatore(), 13);
  EXPECT_EQ(righe(), 1);
}

TEST_F(ContatoreMagazzino, UnNumeroRifiutatoNonLasciaQuelloCheLaProvaAvevaScritto) {
  // The row of number 13 is stored, then refused (as a second write of the same try failing on a
  // taken key would): what the try wrote is undone, and 14 is taken, counter and row with it. A
  // location 20 lets the search go past 13.
  esegui(QStringLiteral(
             "INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc) VALUES (?, 20, '4', "
             "'Altra')"),
         {istituto});
  int massimiLetti = 0;
  const auto preso = Prendi_Numero_Magazzino(
      ambiente().connessione(), istituto, Contatore_Ubicazioni,
      [this](int k) {
        tentati << k;
        esegui(
            QStringLiteral("INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc) VALUES "
                           "(?, ?, '4', 'Nuova')"),
            {istituto, k});
        return k != 13;
      },
      [&] {
        ++massimiLetti;
        return massimo()();
      });
  EXPECT_EQ(preso.numero, 14);
  EXPECT_EQ(tentati, (QList<int>{13, 14}));
  EXPECT_EQ(contatore(), 14);
  EXPECT_EQ(righe(), 1);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fi_rep_id FROM tb_mag_rep WHERE fs_rep_sc = ? AND fs_rep_desc = 'Nuova'"),
             {istituto})
          .toInt(),
      14);
  EXPECT_EQ(massimiLetti, 1);
}

TEST_F(ContatoreMagazzino, UnContatoreCheNonSiFermaMaiEUnErroreSenzaResti) {
  // Every round finds the counter moved: after a bounded number of rounds the taking fails and
  // nothing of it is left.
  EXPECT_THROW(Prendi_Numero_Magazzino(ambiente().connessione(), istituto, Contatore_Ubicazioni,
                                       inserisci([this](int volta) { muovi(100 + volta); }), massimo()),
               platform::Errore);
  EXPECT_GT(tentati.size(), 1);
  EXPECT_EQ(contatore(), 12);
  EXPECT_EQ(righe(), 0);
}

TEST_F(ContatoreMagazzino, UnaSerieDiNumeriDaIStessiNumeriDellaPresaUnoPerUno) {
  // The counter at 12 with 13 and 15 in use: the run gives 14, 16, 17, as one taking after another
  // would, and writes the counter once, at 17. Moved meanwhile by another writer, the counter is not
  // written and the run says so. A school without the counter starts from the lowest free number,
  // and the row is made by the caller with the last one.
  inventory::Serie_Numeri_Magazzino serie(ambiente().connessione(), istituto, Contatore_Ubicazioni, {13, 15});
  EXPECT_EQ(serie.prendi(), 14);
  EXPECT_EQ(serie.prendi(), 16);
  EXPECT_EQ(serie.prendi(), 17);
  EXPECT_EQ(contatore(), 12);
  const auto senzaRiga = [](int) { ADD_FAILURE() << "il contatore esiste"; };
  EXPECT_TRUE(serie.scrivi(senzaRiga));
  EXPECT_EQ(contatore(), 17);
  EXPECT_TRUE(serie.scrivi(senzaRiga));  // nothing taken since
  EXPECT_EQ(serie.prendi(), 18);
  muovi(30);
  EXPECT_FALSE(serie.scrivi(senzaRiga));
  EXPECT_EQ(contatore(), 30);

  inventory::Serie_Numeri_Magazzino nuova(ambiente().connessione(), QStringLiteral("0009"),
                                          Contatore_Ubicazioni, {1, 2, 4});
  EXPECT_EQ(nuova.prendi(), 3);
  EXPECT_EQ(nuova.prendi(), 5);
  QList<int> creati;
  EXPECT_TRUE(nuova.scrivi([&](int numero) { creati << numero; }));
  EXPECT_EQ(creati, QList<int>{5});
}

}  // namespace prova_magazzino
