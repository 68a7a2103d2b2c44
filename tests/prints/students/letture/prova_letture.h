#pragma once

// The lookups of the student prints on a copy of the demo database whose code tables the tests
// fill with rows of their own.

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace prova_letture {

class ProvaLetture : public support::TestConAmbiente {
 protected:
  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  void svuota(std::initializer_list<const char*> tabelle) {
    for (const char* tabella : tabelle) esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
  }
  // The common message of a lookup's trapped error.
  static QString errore(const QString& nomeSub, long numero) {
    return shell::Testo_Errore_Sub(nomeSub, numero, platform::descrizioneErrore(numero));
  }
  static QString nonTrovato(const QString& nomeSub) {
    return errore(nomeSub, platform::codici::NessunRecordCorrente);
  }
  static QString nullo(const QString& nomeSub) { return errore(nomeSub, platform::codici::UsoNonValidoNull); }
  // Runs `azione` answering `attesi` message boxes with OK, and gives the texts of the messages it
  // showed (a message more or less than expected fails the test).
  QStringList messaggiDi(int attesi, const std::function<void()>& azione) {
    for (int i = 0; i < attesi; ++i) host().answerMessage(platform::mb::Ok);
    const qsizetype prima = host().messageTexts().size();
    azione();
    return host().messageTexts().mid(prima);
  }
};

}  // namespace prova_letture
