#pragma once

// The fixtures of the control listing's tests: the withholding and the institute the header reads,
// the device opened as a run opens it, and the golden header lines.

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "returns/monthly/cornice_elenco.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/oro_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace prova_elenco {

inline const QString kTitolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");

class TestElenco : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(QStringLiteral("INSERT INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) VALUES "
                          "('R071', '0', 'INPS CONTRIBUTI')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome) VALUES "
        "('9901', 'PGIC81200X', 'IC', 'Istituto Comprensivo Perugia 12')"));
    scelte.Tipo_Rilevazione = returns::Rilevazione_DM10;
    scelte.Anno_Ril = QStringLiteral("2024");
    scelte.Mese_Ril = QStringLiteral("03");
    scelte.Anno_Sel = QStringLiteral("2024");
    scelte.Mese_Sel = QStringLiteral("MARZO");
    scelte.Cod_Mec_Scuola = QStringLiteral("PGIC81100B");
    scelte.Cod_Fis_Scuola = QStringLiteral("94012340549");
    scelte.Codice_Ritenuta_Inps = QStringLiteral("R071");
    scelte.Giorni_Mese = 31;
    scelte.Titolo = kTitolo;
  }
  void esegui(const QString& sql) { ambiente().connessione().execute(sql); }
  output::Stato_Dispositivo& dispositivo() { return output::dispositivo(ambiente()); }

  QString cartella(const QString& nome) {
    const QString c = prova.cartella() + QLatin1Char('/') + nome + QLatin1Char('/');
    QDir().mkpath(c);
    return c;
  }
  // Opens the device of `tipo` as a run of the listing does; a file is answered with `file`.
  void apri(int tipo, const QString& file = {}) {
    dispositivo().Tipo_Dispositivo = tipo;
    dispositivo().Separatore = scelte.Br;
    if (tipo == output::Dispositivo_Video)
      platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                                 QStringLiteral("PATH_FILE_TEMP"), cartella(QStringLiteral("temp")));
    if (tipo == output::Dispositivo_File) host().answerSaveFile(file);
    int risposta = -1;
    ASSERT_EQ(output::Init_Dispositivo(ambiente(), returns::Larghezza_Elenco, risposta,
                                       returns::Finestra_Elenco(QStringLiteral("Stampa_DM10_INPS.txt"), kTitolo)),
              0);
    ASSERT_EQ(risposta, 0);
  }

  static QByteArray leggiFile(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }

  returns::Scelte_Elenco scelte;
  returns::Stato_Elenco stato;
};

// Lines 1 to 8 of the header, one a line, against tests/data/returns/elenco/<caso>.txt; with
// BRONDAL_AGGIORNA_ORO set the file is written instead.
inline void confrontaOro(const QString& caso, const output::Righe_Intestazione& righe) {
  const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/returns/elenco");
  QString testo;
  for (std::size_t i = 1; i <= 8; ++i) testo += righe[i] + QLatin1Char('\n');
  support::confrontaOroRighe(cartella, caso + QStringLiteral(".txt"), testo.toUtf8());
}

}  // namespace prova_elenco
